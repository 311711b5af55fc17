/*
 * Exercises two maintenance jobs on the data store: adding the unique keys an old database lacks,
 * and replacing the reference tables from another file. Both make a backup when they are about to
 * change something and none when there is nothing to do or the file is refused, so the tests count
 * backups as well as rows. The refresh helper opens the source, passes callbacks that record
 * progress in the fixture, and runs the copy. Each table is replaced on its own, so a failure
 * undoes only the table being copied.
 */
#include "store/Maintenance.h"

#include "StoreTestSupport.h"
#include "store/Backup.h"
#include "store/OlderDatabase.h"
#include "store/StoreError.h"
#include "support/TestData.h"

using namespace dornave::store;
using namespace dornave::store::testing;
using State = IndexOutcome::State;

namespace {

int Count(const Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table))).toInt();
}

QStringList Summary(const QList<IndexOutcome>& outcomes) {
    // Turns each outcome into a line such as "naplo kész", so a whole run can be compared in one
    // step, order included. A failed key also shows its reason.
    QStringList lines;
    for (const IndexOutcome& o : outcomes)
        lines << QStringLiteral("%1 %2").arg(QLatin1String(o.key->table),
                                             o.state == State::Present ? "megvolt"
                                             : o.state == State::Added ? "kész"
                                                                       : "hiba: " + o.reason);
    return lines;
}

class Maintenance : public StoreTest {
protected:
    // A database as the earlier programs left it: no unique keys.
    void dropUniqueKeys() {
        for (const UniqueKey& key : UniqueKeys())
            db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(key.index)));
    }
    int backups() const { return int(ListBackups(path()).size()); }

    // Refreshes from the file, collecting the log.
    void refresh(const QString& file) {
        // A file that cannot be used throws from this method, either here or in the refresh below,
        // and the callers expect that StoreError.
        const auto reference = OlderDatabase::Open(file, kPassword);
        RefreshEvents events;
        events.tableStarted = [this](const QString& table, int rows) {
            started << QStringLiteral("%1 %2").arg(table).arg(rows);
        };
        // Overwritten with each report, so it ends as the count for the last table and not as a
        // total.
        events.rowCopied = [this](int copied) { lastCopied = copied; };
        events.logged = [this](const QString& line) { log << line; };
        RefreshReferenceTables(db, *reference, events);
    }

    // Filled by the callbacks and not cleared by refresh(), so a second call in one test would add
    // to the first one's lines.
    QStringList started, log;
    int lastCopied = 0;
};

} // namespace

TEST_F(Maintenance, IndexingAddsTheMissingKeysOnceAfterABackup) {
    // A new database already has the six keys, so the run changes nothing and makes no backup.
    EXPECT_EQ(Summary(AddUniqueKeys(db)),
              (QStringList{"naplo megvolt", "gyed_naplo megvolt", "tgyes_naplo megvolt",
                           "tgyes_tetelek megvolt", "tetelek megvolt", "gyed_tetelek megvolt"}));
    EXPECT_EQ(backups(), 0);

    dropUniqueKeys();
    EXPECT_EQ(Summary(AddUniqueKeys(db)),
              (QStringList{"naplo kész", "gyed_naplo kész", "tgyes_naplo kész",
                           "tgyes_tetelek kész", "tetelek kész", "gyed_tetelek kész"}));
    ASSERT_EQ(backups(), 1);
    EXPECT_EQ(ListBackups(path()).first().reason, "indexeles");
    // The third run finds the keys made by the second, and the number of backups stays at 1.
    for (const IndexOutcome& o : AddUniqueKeys(db))
        EXPECT_EQ(o.state, State::Present) << o.key->table;
    EXPECT_EQ(backups(), 1);
}

TEST_F(Maintenance, APeriodLogWithADuplicateKeyFailsAlone) {
    // The keys must go first, or the second of the two equal rows below would be refused on
    // insert.
    dropUniqueKeys();
    for (int i = 0; i < 2; ++i)
        db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2023', 2, 40, 0)");
    EXPECT_EQ(Summary(AddUniqueKeys(db)),
              (QStringList{"naplo hiba: Ismétlődő kulcs a(z) naplo táblában: ev=2023, negyed=2",
                           "gyed_naplo kész", "tgyes_naplo kész", "tgyes_tetelek kész",
                           "tetelek kész", "gyed_tetelek kész"}));
    // The first key is that of naplo, the table with the duplicate; the other five were still
    // created.
    EXPECT_FALSE(HasUniqueKey(db, UniqueKeys()[0]));
}

TEST_F(Maintenance, RefreshReplacesExactlyTheReferenceTablesOfTheFundsFile) {
    db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2023', 2, 40, 0)");
    refresh(JetFixture("torzsek.mdb"));
    EXPECT_EQ(started, (QStringList{"FEOR 20", "teaor_2007 20", "tarsul_2007 10"}));
    // This is the 10 rows of tarsul_2007, the last table, although 50 rows were copied altogether.
    EXPECT_EQ(lastCopied, 10);
    EXPECT_EQ(log, (QStringList{"FEOR FRISSÍTÉSE KÉSZ!", "teaor_2007 FRISSÍTÉSE KÉSZ!",
                                "tarsul_2007 FRISSÍTÉSE KÉSZ!", "VÉGE!"}));
    EXPECT_EQ(Count(db, "FEOR"), 20);
    EXPECT_EQ(Count(db, "teaor_2007"), 20);
    EXPECT_EQ(Count(db, "tarsul_2007"), 10);
    EXPECT_EQ(db.scalar("SELECT FEORMEGN FROM FEOR WHERE FEOR = '3311'").toString(), "Ápoló");
    // The row put in beforehand is still there, so the work tables are left alone.
    EXPECT_EQ(Count(db, "naplo"), 1);
    ASSERT_EQ(backups(), 1);
    EXPECT_EQ(ListBackups(path()).first().reason, "frissites");
}

TEST_F(Maintenance, RefreshRefusesTheDatabaseItselfAndAFileWithWorkTables) {
    // The first file is the very database being refreshed, the second a reference file that
    // contains work tables.
    for (const QString& file : {path(), JetFixture("torzsek-bad.mdb")}) {
        SCOPED_TRACE(file.toStdString());
        try {
            refresh(file);
            ADD_FAILURE() << "not refused";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.reason(), StoreError::Reason::Refused);
        }
        // The refusal comes before anything is touched: no log line, no backup, and FEOR still has
        // the 485 rows of a new database.
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(Count(db, "FEOR"), 485);
        EXPECT_EQ(backups(), 0);
    }
}

TEST_F(Maintenance, ACopyThatFailsHalfWayLeavesItsTableAsItWas) {
    // Breaks the copy in the middle of the third table, when the row with kod 231 arrives. By then
    // the first two tables are finished.
    db.exec("CREATE TRIGGER hiba BEFORE INSERT ON tarsul_2007 WHEN NEW.kod = '231' "
            "BEGIN SELECT RAISE(ABORT, 'teszt hiba'); END");
    EXPECT_THROW(refresh(JetFixture("torzsek.mdb")), StoreError);
    EXPECT_EQ(log, (QStringList{"FEOR FRISSÍTÉSE KÉSZ!", "teaor_2007 FRISSÍTÉSE KÉSZ!"}));
    EXPECT_EQ(Count(db, "FEOR"), 20);
    EXPECT_EQ(Count(db, "teaor_2007"), 20);
    // The file would bring 10 rows too, so the count alone cannot tell old contents from new. The
    // row with kod 573 is therefore looked up as well.
    EXPECT_EQ(Count(db, "tarsul_2007"), 10);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tarsul_2007 WHERE kod = '573'").toInt(), 1);
}

TEST_F(Maintenance, RefreshTakesAReferenceFileInTheProgramsOwnForm) {
    {
        // The inner block ends the life of this database object before refresh() opens the same
        // file.
        Database reference(QStringLiteral("torzs_kapcsolat"));
        reference.create(path("torzsek.db"), kPassword);
        for (const char* view : {"korrekcios", "tgyes_lek", "gyed_lek", "havi_stat"})
            reference.exec(QStringLiteral("DROP VIEW %1").arg(QLatin1String(view)));
        // A file with work tables is refused, so only the three reference tables may remain.
        for (const TableDef& table : Tables()) {
            const QString name = QString::fromLatin1(table.name);
            if (!QStringList{"FEOR", "teaor_2007", "tarsul_2007"}.contains(name))
                reference.exec(QStringLiteral("DROP TABLE %1").arg(name));
        }
        // With one row left in the file, FEOR must shrink from 485 rows to 1, which proves that
        // the contents came from there.
        reference.exec("DELETE FROM FEOR WHERE FEOR <> '4111'");
    }
    refresh(path("torzsek.db"));
    EXPECT_EQ(log.last(), "VÉGE!");
    EXPECT_EQ(Count(db, "FEOR"), 1);
    EXPECT_EQ(Count(db, "teaor_2007"), 615);
}
