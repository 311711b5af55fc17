/*
 * Checks index, refresh, backups and restore by running the program on a database made for each
 * test. Between commands the sql helper reads or changes the same file through a connection of its
 * own, which ends with the call. The tests arrange a state that way, run a command, and compare
 * its printed lines, its exit code and the data it left.
 */
#include "store/Backup.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;
using dornave::testing::CliRun;

namespace {

class MaintenanceCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store::Database db(QStringLiteral("karbantartas-letrehozas"));
        db.create(dir.filePath("stat7.db"), QStringLiteral("pelmor"));
    }
    // No --db is passed; the folder given to RunCli is all that points to stat7.db.
    CliRun cli(const QStringList& args) {
        return dornave::testing::RunCli(dir.path(), args, QStringLiteral("pelmor"));
    }
    // SQL run on the database between commands.
    QVariant sql(const QString& statement) {
        store::Database db(QStringLiteral("karbantartas-sql"));
        db.open(dir.filePath("stat7.db"), QStringLiteral("pelmor"));
        return db.scalar(statement);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(MaintenanceCommands, IndexReportsEveryTableAndFailsOnADuplicateKey) {
    const CliRun present = cli({"index"});
    EXPECT_EQ(present.exitCode, 0) << present.err.toStdString();
    EXPECT_EQ(present.lines(),
              (QStringList{"naplo: kész (már megvolt)", "gyed_naplo: kész (már megvolt)",
                           "tgyes_naplo: kész (már megvolt)", "tgyes_tetelek: kész (már megvolt)",
                           "tetelek: kész (már megvolt)", "gyed_tetelek: kész (már megvolt)"}));

    // With the indexes gone the next run has to build them, so the lines lose "(már megvolt)".
    for (const store::UniqueKey& key : store::UniqueKeys())
        sql(QStringLiteral("DROP INDEX %1").arg(QLatin1String(key.index)));
    // Both rows have the key ev=2023, negyed=1; differing in zart does not make them distinct.
    sql("INSERT INTO gyed_naplo (ev, negyed, sorszam, zart) VALUES ('2023', 1, 0, 1), "
        "('2023', 1, 0, 0)");
    const CliRun added = cli({"index"});
    EXPECT_EQ(added.exitCode, 1);
    // The failure in gyed_naplo is reported in its place, and the four tables after it still get
    // their index.
    EXPECT_EQ(added.lines(),
              (QStringList{"naplo: kész",
                           "gyed_naplo: HIBA: Ismétlődő kulcs a(z) gyed_naplo táblában: ev=2023, "
                           "negyed=1",
                           "tgyes_naplo: kész", "tgyes_tetelek: kész", "tetelek: kész",
                           "gyed_tetelek: kész"}));
}

TEST_F(MaintenanceCommands, RefreshPrintsItsLogAndRefusesAFileWithCaseTables) {
    const CliRun done = cli({"refresh", JetFixture("torzsek.mdb")});
    EXPECT_EQ(done.exitCode, 0) << done.out.toStdString();
    EXPECT_EQ(done.lines(), (QStringList{"FEOR FRISSÍTÉSE KÉSZ!", "teaor_2007 FRISSÍTÉSE KÉSZ!",
                                         "tarsul_2007 FRISSÍTÉSE KÉSZ!", "VÉGE!"}));
    EXPECT_EQ(sql("SELECT count(*) FROM FEOR").toInt(), 20);

    const CliRun refused = cli({"refresh", JetFixture("torzsek-bad.mdb")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.startsWith("HIBA: A kiválasztott fájl nem törzsadatbázis"))
        << refused.out.toStdString();
    // A file that is not there gives 2, unlike one that is read and refused, which gives 1.
    EXPECT_EQ(cli({"refresh", dir.filePath("nincs.mdb")}).exitCode, 2);
    EXPECT_EQ(cli({"refresh"}).exitCode, 2);
}

TEST_F(MaintenanceCommands, BackupsListsAndRestoreReturnsToOne) {
    EXPECT_EQ(cli({"backups"}).lines(), QStringList{"Nincs mentés: " + dir.filePath("mentes")});
    sql("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2024', 1, 5, 0)");
    ASSERT_EQ(cli({"index"}).exitCode, 0); // nothing to add: no backup
    ASSERT_EQ(cli({"refresh", JetFixture("torzsek.mdb")}).exitCode, 0);
    // Changed after the backup was made, so 9 marks the live database and 5 the backup.
    sql("UPDATE naplo SET sorszam = 9");

    const QList<store::BackupFile> made = store::ListBackups(dir.filePath("stat7.db"));
    ASSERT_EQ(made.size(), 1);
    const CliRun list = cli({"backups"});
    // Size and time are taken from the backup found on disk, as neither is known beforehand.
    EXPECT_EQ(list.lines(),
              (QStringList{"Mentések (" + dir.filePath("mentes") + "), a legújabb elöl:",
                           made[0].madeAt.toString("yyyy.MM.dd HH:mm:ss") + "  frissites  " +
                               QString::number(made[0].size) + " bájt  " + made[0].name}));

    EXPECT_EQ(cli({"restore", made[0].name}).exitCode, 2); // --yes is required
    EXPECT_EQ(cli({"restore", "stat7_20240101_000000_000_nincs.db", "--yes"}).exitCode, 2);
    // Neither refused restore has touched the data.
    EXPECT_EQ(sql("SELECT sorszam FROM naplo").toInt(), 9);
    const CliRun restored = cli({"restore", made[0].name, "--yes"});
    EXPECT_EQ(restored.exitCode, 0) << restored.out.toStdString();
    EXPECT_TRUE(restored.out.startsWith("A mentés visszatöltése kész."))
        << restored.out.toStdString();
    EXPECT_EQ(sql("SELECT sorszam FROM naplo").toInt(), 5);
    // The whole database went back, not just naplo: FEOR has its 485 rows again in place of the 20
    // from the refresh.
    EXPECT_EQ(sql("SELECT count(*) FROM FEOR").toInt(), 485);
}
