/*
 * Runs the command-line program in an empty temporary directory and tests init, info, the
 * configuration file, help, version and usage messages. Each call goes through cli(), and the
 * tests open the same files through Database to prepare data or confirm what a command left
 * behind. Exit status 1 stands for a refusal such as an existing database or a wrong password, and
 * 2 for wrong usage or a database that is not there.
 */
#include "store/Database.h"
#include "store/StoreTestSupport.h"
#include "support/CliRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace dornave::store;

namespace {

using dornave::testing::CliRun;

class Cli : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // An empty password leaves the choice to the program, which takes the one in dornave.ini if
    // there is one; a password given here goes before it.
    CliRun cli(const QStringList& args, const QString& password = QString()) {
        return dornave::testing::RunCli(dir.path(), args, password);
    }
    // The program is called with relative names but prints absolute paths, so expected messages
    // are built with this.
    QString file(const QString& name) const { return QDir(dir.path()).absoluteFilePath(name); }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Cli, InitCreatesTheDatabaseOnceReadableByItsOwnerOnly) {
    const CliRun first = cli({"--db", "x.db", "init"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out, "Az adatbázis elkészült: " + file("x.db") + "\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file("x.db")).constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    Database db;
    // init was given no password, and the database it made opens with this one.
    EXPECT_NO_THROW(db.open(file("x.db"), "pelmor"));
    db.close();

    // A second init must refuse and name the existing file.
    const CliRun again = cli({"--db", "x.db", "init"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "Az adatbázis már létezik: " + file("x.db") + "\n");
    EXPECT_TRUE(again.out.isEmpty());
}

// A new database comes with its reference tables filled: FEOR, teaor_2007 and tarsul_2007.
TEST_F(Cli, InfoShowsPathStructureOpenPeriodsAndCounts) {
    ASSERT_EQ(cli({"--db", "x.db", "init"}).exitCode, 0);
    {
        Database db;
        db.open(file("x.db"), "pelmor");
        // The values are year, quarter, last number and a closed flag. 2023/3 is closed, so info
        // is expected to show 2023/4 with last number 6 as the open period.
        db.exec("INSERT INTO naplo VALUES ('2023', 3, 4, 1), ('2023', 4, 6, 0)");
        db.exec("INSERT INTO gyed_naplo VALUES ('2024', 1, 0, 0)");
        db.exec(
            "INSERT INTO tetelek (ev, negyed, sorszam) VALUES ('2023', '4', 5), ('2023', '4', 6)");
    }
    const CliRun info = cli({"--db", "x.db", "info"});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    // The last number comes from the log, not from the count of records: 6 against two rows in
    // tetelek. CSED has no log row at all and is reported as having no open period, while closed
    // periods still count among the rows of naplo.
    EXPECT_EQ(info.out,
              "Adatbázis: " + file("x.db") +
                  "\n"
                  "Szerkezet: naprakész\n"
                  "Nyitott időszakok:\n"
                  "  Keresőképtelen: 2023/4, utolsó sorszám: 6\n"
                  "  CSED: nincs nyitott időszak\n"
                  "  GYED, ÖFD: 2024/1, utolsó sorszám: 0\n"
                  "Rekordok száma:\n"
                  "  torzs: 0\n  tetelek: 2\n  tgyes_tetelek: 0\n  gyed_tetelek: 0\n"
                  "  korrekcio: 0\n  tgyes_korrekcio: 0\n  gyed_korrekcio: 0\n"
                  "  naplo: 2\n  tgyes_naplo: 0\n  gyed_naplo: 1\n  FEOR: 485\n  havi: 0\n"
                  "  verzio: 0\n  teaor_2007: 615\n  tarsul_2007: 10\n");
}

TEST_F(Cli, InfoNamesTheMissingStructureUpgradesWithoutApplyingThem) {
    // Builds a database with the structure from before the upgrades, which lacks some tables as
    // well as the later changes.
    dornave::store::testing::CreateFromScript(file("regi.db"), "pre-upgrade.sql");
    const CliRun info = cli({"--db", "regi.db", "info"});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains(
        "Szerkezet: hiányzó szerkezetváltozások: alter2, alter3, alter2020, alter\n"))
        << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("  tgyes_tetelek: 1\n"));
    // A table that does not exist is reported in its place in the list, and the command still
    // succeeds.
    EXPECT_TRUE(info.out.contains("  naplo: nincs ilyen tábla\n"));
    // A second call finds the same upgrades missing, so the first one only read the file.
    EXPECT_TRUE(cli({"--db", "regi.db", "info"}).out.contains("hiányzó szerkezetváltozások"));
}

TEST_F(Cli, TheConfigurationNamesPathAndPasswordAndAWrongPasswordOpensNothing) {
    QFile ini(file("dornave.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Sets the database path and the password, so the commands below need no --db. The relative
    // path is taken from the program's directory, as file("ceg.db") confirms.
    ini.write("[adatbazis]\nutvonal=ceg.db\njelszo=titok\n");
    ini.close();
    ASSERT_EQ(cli({"init"}).exitCode, 0);
    Database db;
    EXPECT_NO_THROW(db.open(file("ceg.db"), "titok"));
    db.close();
    EXPECT_EQ(cli({"info"}).exitCode, 0);

    // The given password replaces the one in the configuration, so a wrong one fails even though
    // the file holds the right one. The same call with the right one succeeds again below.
    const CliRun wrong = cli({"info"}, "rossz");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.err, "Az adatbázis jelszava nem egyezik a beállított jelszóval! Az adatbázis "
                         "nem nyílt meg.\n");
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_EQ(cli({"info"}, "titok").exitCode, 0);
}

TEST_F(Cli, UsageAndUnreadableInputExitWithTwo) {
    const CliRun missing = cli({"--db", "nincs.db", "info"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "Az adatbázis nem található: " + file("nincs.db") + "\n");
    // Asking about a missing database must not create an empty one as a side effect.
    EXPECT_FALSE(QFile::exists(file("nincs.db")));
    // Surplus arguments, an option without its value, an unknown option, and no arguments at all.
    for (const QStringList& args :
         {QStringList{"--db", "x.db", "init", "tobb"}, QStringList{"info", "x"},
          QStringList{"--db"}, QStringList{"--jelszo", "pelmor", "info"}, QStringList{}}) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("Használat: dornave-cli")) << r.err.toStdString();
    }
}

TEST_F(Cli, EveryCommandAndTheProgramAnswerHelpAndTheProgramItsVersion) {
    const CliRun program = cli({"--help"});
    EXPECT_EQ(program.exitCode, 0);
    EXPECT_TRUE(
        program.out.startsWith("Használat: dornave-cli [--db FÁJL] PARANCS [ARGUMENTUMOK]\n"))
        << program.out.toStdString();
    const QStringList commands{"amounts", "check",  "correct", "delete",  "info",
                               "init",    "report", "search",  "takeover"};
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        EXPECT_TRUE(program.out.contains("\n  " + command + " ")) << program.out.toStdString();
        // Help can be asked for in three ways, and each must give the command's own usage on the
        // output with status 0.
        for (const QStringList& args :
             {QStringList{command, "--help"}, QStringList{"--help", command},
              QStringList{command, "-h"}}) {
            const CliRun help = cli(args);
            EXPECT_EQ(help.exitCode, 0);
            EXPECT_TRUE(help.out.startsWith("Használat: dornave-cli [--db FÁJL] " + command))
                << help.out.toStdString();
            EXPECT_TRUE(help.out.contains("  -h, --help  ") || help.out.contains("-h, --help "));
            EXPECT_TRUE(help.err.isEmpty());
        }
    }
    EXPECT_TRUE(cli({"report", "--help"}).out.contains("\n  --close-empty yes|no  "));
    // Help needs no database, so none may appear under the default name.
    EXPECT_FALSE(QFile::exists(file("stat7.db")));

    const CliRun version = cli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "dornave-cli 7.97\n");
}

// Checks which usage text follows which mistake. While no command is recognised, or the options
// before it are wrong, the general text appears; after a known command, its own text does.
TEST_F(Cli, WrongUsageNamesTheCommandsUsage) {
    const QString programUsage = "Használat: dornave-cli [--db FÁJL] PARANCS [ARGUMENTUMOK]\n"
                                 "Parancsok: amounts backups check correct delete import-dos "
                                 "index info init list print refresh report restore search "
                                 "takeover\n";
    const struct {
        QStringList args;
        QString usage;
    } cases[] = {
        {{"--ismeretlen"}, programUsage},
        {{"nincs-ilyen"}, programUsage},
        {{"--db", "a.db", "--db", "b.db", "info"}, programUsage},
        {{"init", "--db", "x.db"}, "Használat: dornave-cli [--db FÁJL] init\n"},
        {{"check", "incapacity", "--all", "2023", "1", "1"},
         "Használat: dornave-cli [--db FÁJL] check incapacity|csed|gyed "
         "(ÉV NEGYEDÉV SORSZÁM | --all) | monthly (ÉÉÉÉHH JOGVISZONY | --all)\n"},
        {{"report", "--year", "2023", "--year", "2024", "--quarter", "1", "--dest", "."},
         "Használat: dornave-cli [--db FÁJL] report --year ÉV (--quarter NEGYED | --month HÓ) "
         "--dest MAPPA [--overwrite] [--close-empty yes|no] [--letters MAPPA]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        // The whole text is compared, so a change to a usage line or to the list of commands has
        // to be made here too.
        EXPECT_EQ(r.err, c.usage);
        EXPECT_TRUE(r.out.isEmpty());
    }
}
