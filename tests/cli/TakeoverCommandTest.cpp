/*
 * Runs the command line's takeover subcommand on a database in a temporary directory and checks
 * what a user would notice: the exit code, the Hungarian text in `out`, the usage text in `err`,
 * and the rows left in the tables. Each test goes the same way: create() makes stat7.db,
 * takeover() runs the command on it, and count() opens the file again to see what was stored. The
 * directory and the password in the fixture are the state these steps share. Triggers, altered
 * bytes and a held lock bring about the failures.
 */
#include "store/Database.h"
#include "store/RunLock.h"
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;

namespace {

using Outcome = dornave::testing::CliRun;

// GoogleTest builds a new fixture object for each test, so no test sees the database or the
// password of another.
class TakeoverCommand : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so nothing runs in a directory
    // that was never made.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // A new empty database opened by `withPassword`; SQL run on it before the command.
    void create(const QString& withPassword = QStringLiteral("pelmor"),
                const QStringList& setup = {}) {
        // The handle is local to this method, so it is gone before the command under test opens
        // the same file.
        store::Database db("takeover-command-test");
        db.create(dir.filePath("stat7.db"), withPassword);
        for (const QString& sql : setup)
            db.exec(sql);
    }

    // `args` follow the subcommand name, while the password goes to RunCli separately and never
    // appears among the arguments. Its default is the same as that of create(), so a test that
    // changes one has to change the other.
    Outcome takeover(const QStringList& args,
                     const QString& withPassword = QStringLiteral("pelmor")) {
        return dornave::testing::RunCli(
            dir.path(), QStringList{"--db", dir.filePath("stat7.db"), "takeover"} + args,
            withPassword);
    }

    // Opens the database with the `password` member, not with the default arguments above. A test
    // that creates the file with another password must set the member too, or the count cannot
    // open it. The table name becomes part of the SQL text because a name cannot be bound as a
    // parameter.
    int count(const char* table) {
        store::Database db("takeover-command-count");
        db.open(dir.filePath("stat7.db"), password);
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
    }

    QTemporaryDir dir;
    QString password = QStringLiteral("pelmor");
};

// The progress line with its line break. Where a step fails after the conversion has begun, the
// error text follows it in the same output, so those tests expect this string plus the message.
const QString kConverting = "Konvertálás: ADATKONVERTÁLÁS FOLYAMATBAN...\n";

} // namespace

TEST_F(TakeoverCommand, TakesOverAndPrintsWhatTheWindowsWouldShow) {
    const struct {
        const char* file;
        QStringList options;
        int exitCode;
        QString out;
        // Expected row counts after the run. The monthly option adds the 6 havi rows for
        // stat6b.mdb, while stat7-legacy.mdb brings them with either setting.
        int tetelek, torzs, havi;
    } cases[] = {
        {"stat6b.mdb", {}, 0, kConverting, 12, 0, 0},
        {"stat6b.mdb", {"--monthly", "yes"}, 0, kConverting, 12, 0, 6},
        {"stat6b-noversion.mdb", {}, 1, "Az adatbázis verziója nem megfelelő!\n", 0, 0, 0},
        // the refused version is a failure though the monthly rows came
        {"stat6b-noversion.mdb",
         {"--monthly", "yes"},
         1,
         "Az adatbázis verziója nem megfelelő!\n",
         0,
         0,
         6},
        {"stat7-legacy.mdb", {"--monthly", "no"}, 0, kConverting, 12, 1, 6},
        // the whole take-over brought the monthly rows already
        {"stat7-legacy.mdb", {"--monthly", "yes"}, 0, kConverting, 12, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ' ' + c.options.join(' ').toStdString());
        // The cases share one directory and their counts assume empty tables, so the database of
        // the case before has to go first. On the first pass there is no file and the false result
        // is ignored.
        QFile::remove(dir.filePath("stat7.db"));
        create();
        const Outcome run = takeover(QStringList{JetFixture(c.file)} + c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        EXPECT_EQ(run.out, c.out);
        // Holds for the refused files as well: a refusal is told in `out` with exit code 1, and
        // `err` stays empty.
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(count("tetelek"), c.tetelek);
        EXPECT_EQ(count("torzs"), c.torzs);
        EXPECT_EQ(count("havi"), c.havi);
    }
}

TEST_F(TakeoverCommand, RefusesADatabaseThatHasPeriodsAlready) {
    create();
    // Fatal if it fails, because the second run is refused only when the first one has stored its
    // periods.
    ASSERT_EQ(takeover({JetFixture("stat6b.mdb")}).exitCode, 0);
    const Outcome again = takeover({JetFixture("stat6b.mdb")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.out,
              "Az adatbázis időszaknaplója nem üres, az adatok nem lettek importálva!\n");
    // Still 12 and not 24, so the refused run added nothing to the rows of the first.
    EXPECT_EQ(count("tetelek"), 12);
}

TEST_F(TakeoverCommand, AFailureHalfWayIsReportedAndKeepsNothing) {
    // The trigger lets rows with other negyed values through and aborts at the first one with 4,
    // so the error strikes during the inserts and not before them. The zero counts below then show
    // that the case data are kept whole or not at all.
    create("pelmor", {"CREATE TRIGGER hiba BEFORE INSERT ON gyed_naplo WHEN NEW.negyed = 4 "
                      "BEGIN SELECT RAISE(ABORT, 'teszt hiba'); END"});
    const Outcome run = takeover({JetFixture("stat6b.mdb"), "--monthly", "yes"});
    EXPECT_EQ(run.exitCode, 1);
    // the monthly take-over does not follow a failed one
    EXPECT_EQ(run.out, kConverting + "HIBA: Adatbázis hiba: az adatbázis elutasította a "
                                     "változást: teszt hiba\n");
    EXPECT_EQ(count("tetelek"), 0);
    EXPECT_EQ(count("naplo"), 0);
    EXPECT_EQ(count("havi"), 0);
}

// A step that failed is never hidden behind one that copied.
TEST_F(TakeoverCommand, AFailedMonthlyStepAfterTheCaseDataExitsWithOne) {
    // This trigger has no condition, so the first monthly row aborts. By then the case data are
    // complete, which is why the 12 tetelek rows stay while havi is empty and the exit code is
    // still 1.
    create("pelmor", {"CREATE TRIGGER hiba BEFORE INSERT ON havi "
                      "BEGIN SELECT RAISE(ABORT, 'teszt hiba'); END"});
    const Outcome run = takeover({JetFixture("stat6b.mdb"), "--monthly", "yes"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, kConverting +
                           "HIBA: Adatbázis hiba: az adatbázis elutasította a változást: teszt "
                           "hiba\n");
    EXPECT_EQ(count("tetelek"), 12);
    EXPECT_EQ(count("havi"), 0);
}

// A damaged file that libmdb still reads is refused in Hungarian, and libmdb's own English
// warnings stay out of the output.
TEST_F(TakeoverCommand, ADamagedFileIsRefusedInHungarianOnly) {
    create();
    QFile source(JetFixture("stat6b.mdb"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    const double birth = 27395; // 1975-01-01, an incapacity record's birth date
    // Jet stores a date as an eight-byte double counting days from 1899-12-30. The search uses the
    // bytes as they lie in memory, so it finds the date on a little-endian machine, which is the
    // order in the file.
    const qsizetype at = bytes.indexOf(QByteArray(reinterpret_cast<const char*>(&birth), 8));
    // Without a match `at` would be -1 and there would be no date to overwrite.
    ASSERT_GE(at, 0);
    // Eight zero bytes are the double 0.0, which is day 0 or 1899-12-30, the date quoted in the
    // expected message. The replacement has the same length, so everything else in the file keeps
    // its place.
    bytes.replace(at, 8, QByteArray(8, '\0'));
    const struct {
        const char* name;
        QByteArray bytes;
        // Left empty where the exact text is not fixed, as for the file cut in half. Such a case
        // must still print a line with "HIBA: ".
        QString out;
    } cases[] = {
        {"datum.mdb", bytes,
         kConverting +
             "HIBA: Az átvenni kívánt adatbázis hibás: a(z) tetelek tábla 12. sorában a(z) "
             "szul_dat "
             "oszlop dátuma lehetetlen (\"1899.12.30.\"). Az adatok nem lettek importálva!\n"},
        {"csonka.mdb", bytes.left(bytes.size() / 2), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile damaged(dir.filePath(c.name));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(c.bytes);
        // Closing writes the buffered bytes out before the command reads the file.
        damaged.close();
        const Outcome run = takeover({damaged.fileName()});
        EXPECT_NE(run.exitCode, 0);
        if (!c.out.isEmpty()) {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_TRUE(run.out.contains("HIBA: ")) << run.out.toStdString();
        EXPECT_EQ(run.err, QString());
        EXPECT_EQ(count("tetelek"), 0);
    }
}

// A take-over beside a report run would have the run send a quarter it never saw whole.
TEST_F(TakeoverCommand, IsRefusedWhileAReportRunIsOnTheDatabase) {
    create();
    store::Database db("takeover-command-lock");
    db.open(dir.filePath("stat7.db"), password);
    // The lock lives until the end of the test, so the command finds it taken. As the later local
    // it is also destroyed before the database it was made from.
    const store::RunLock running(db);
    const Outcome run = takeover({JetFixture("stat6b.mdb")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "HIBA: Az adatbázison most egy másik jelentéskészítés vagy adatátvétel "
                       "fut. Várja meg, amíg befejeződik, és indítsa újra!\n");
    EXPECT_EQ(count("tetelek"), 0);
}

TEST_F(TakeoverCommand, AFileWithAnotherPasswordIsRefused) {
    // Set before anything else because count() reads the member. The database and the command
    // agree on this password, so the refusal concerns the file to be taken over.
    password = "titok";
    create(password);
    const Outcome run = takeover({JetFixture("stat6b.mdb")}, password);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "HIBA: Az adatbázis jelszava nem egyezik a beállított jelszóval!\n");
    EXPECT_EQ(count("tetelek"), 0);
}

TEST_F(TakeoverCommand, WrongUsageOrUnreadableInputIsExitStatusTwo) {
    create();
    const QString missing = dir.filePath("nincs.mdb");
    QFile text(dir.filePath("szoveg.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Plain text under an .mdb name: the file exists and can be opened, but its content is not a
    // Jet database.
    text.write("ev,negyed,sorszam\n");
    text.close();
    const struct {
        QStringList args;
        QString out;
    } cases[] = {
        {{}, {}},
        {{"--monthly", "yes"}, {}},
        {{JetFixture("stat6b.mdb"), "--monthly", "talán"}, {}},
        {{JetFixture("stat6b.mdb"), JetFixture("stat6b.mdb")}, {}},
        {{missing}, "HIBA: A fájl nem található: " + missing + '\n'},
        {{text.fileName()},
         "HIBA: A fájl nem Jet 4.0 (Access 2000) adatbázis: " + text.fileName() + '\n'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome run = takeover(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, c.out);
        // An empty `out` marks wrong usage, where the help goes to `err`. The two input errors are
        // told in `out` instead, and all of them end with 2.
        if (c.out.isEmpty()) {
            EXPECT_TRUE(run.err.startsWith("Használat: dornave-cli")) << run.err.toStdString();
        }
    }
    EXPECT_EQ(count("tetelek"), 0);
}
