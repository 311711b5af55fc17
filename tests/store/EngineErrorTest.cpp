/*
 * Provokes real failures of the database engine and compares the StoreError that comes out, both
 * its reason and its full Hungarian text. Each case of the first test is a step that must throw;
 * the loop gives it a freshly created database, runs it through FailureOf and checks the result. A
 * second, plain Qt connection named "other" plays the foreign program and holds its lock until
 * TearDown drops it. The last test meets the same lock while opening, where the text about the
 * busy database follows a line naming the file.
 */
#include "StoreTestSupport.h"
#include "store/CaseRepository.h"
#include "store/StoreError.h"
#include "store/Transaction.h"
#include "support/DamagedPage.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

using namespace dornave::store;
using namespace dornave::store::testing;
using Reason = StoreError::Reason;

namespace {

// Shared by two tests: it is the whole message when a query meets the lock, and the second line
// when opening does.
const QString kBusy = "Adatbázis hiba: az adatbázist egy másik program éppen használja. Várja "
                      "meg, amíg befejezi, vagy zárja be, és próbálja újra!";

class EngineFailure : public StoreTest {
protected:
    // Also called by the loop between cases, so it must cope with there being no "other"
    // connection. The handle used for close() is a temporary that is gone before removeDatabase,
    // which needs the connection to be out of use.
    void TearDown() override {
        if (QSqlDatabase::contains("other")) {
            QSqlDatabase::database("other").close();
            QSqlDatabase::removeDatabase("other");
        }
    }

    // Another program holds the database as it writes.
    void lockFromOutside() {
        // Qt keeps the named connection registered after this local handle goes out of scope, so
        // the open transaction and its lock outlast the method.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path());
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
    }

    void addIncapacityRows(int count) {
        // One transaction covers all rows, and serials 1 to count keep their keys apart. The long
        // names make the table grow over several pages: 500 rows carry 20,000 characters in nev
        // alone.
        Transaction transaction(db);
        CaseRepository cases(db, dornave::domain::CaseKind::Incapacity);
        for (int i = 1; i <= count; ++i)
            cases.append({{"ev", "2024"},
                          {"negyed", "1"},
                          {"sorszam", i},
                          {"taj", "123456788"},
                          {"nev", QString(40, 'x')},
                          {"floppy", "0"}});
        transaction.commit();
    }
};

} // namespace

// The engine's English ("attempt to write a readonly database", "database or disk is full",
// "database is locked", "database disk image is malformed") never reaches the clerk.
TEST_F(EngineFailure, IsToldInHungarianWithWhatToDo) {
    // The steps only run later, inside the loop, so they work on the database that the loop has
    // just created.
    const struct {
        const char* name;
        std::function<void()> fail;
        Reason reason;
        QString message;
    } cases[] = {
        {"read-only",
         [this] {
             db.close();
             db.open(path(), kPassword, Database::Access::ReadOnly);
             db.exec("DELETE FROM torzs");
         },
         Reason::Engine,
         "Adatbázis hiba: az adatbázis csak olvasható, a program nem tud írni bele. Ellenőrizze, "
         "hogy a fájl és a mappája írható-e!"},
        {"full",
         [this] {
             // The file is capped at its present size, so the inserts use up the room left in it
             // and then fail as on a full disk.
             const int pages = db.scalar("PRAGMA page_count").toInt();
             db.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
             addIncapacityRows(500);
         },
         Reason::Engine,
         "Adatbázis hiba: betelt a lemez, az adatbázis nem írható. Szabadítson fel helyet a "
         "lemezen, és próbálja újra!"},
        {"locked",
         [this] {
             // Without a waiting time the query fails at once instead of retrying while the lock
             // is held.
             db.exec("PRAGMA busy_timeout = 0");
             lockFromOutside();
             db.scalar("SELECT count(*) FROM tetelek");
         },
         Reason::Busy, kBusy},
        {"damaged",
         [this] {
             // The rows must be committed and the file closed before a page is spoiled on disk;
             // the reopened connection then has to read that page from the file.
             addIncapacityRows(400);
             db.close();
             dornave::testing::DamageTablePage(path(), "tetelek");
             db.open(path(), kPassword);
             CaseRepository(db, dornave::domain::CaseKind::Incapacity).all();
         },
         Reason::Damaged,
         "Adatbázis hiba: az adatbázis fájlja sérült. Töltsön vissza egy mentést!"},
        {"unique key",
         [this] {
             // The second insert repeats ev 2024 and negyed 1. The message names the columns, not
             // the index.
             db.exec("CREATE UNIQUE INDEX kulcs ON naplo (ev, negyed)");
             db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2024', 1, 0, 0)");
             db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2024', 1, 0, 0)");
         },
         Reason::Refused,
         "Adatbázis hiba: az adatbázis elutasította a változást: már van ilyen kulcsú sor "
         "(naplo.ev, naplo.negyed)."},
        {"database created in a missing folder",
         [this] {
             Database other("masik");
             other.create(path("nincs/uj.db"), kPassword);
         },
         Reason::Engine,
         "Az adatbázis nem hozható létre: " + path("nincs/uj.db") +
             "\nA fájl vagy a mappája nem létezik."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The lock of the "locked" case has to go before the file is removed and created again,
        // and db must be closed first. Page limits, read-only access or damage from one case
        // therefore do not reach the next.
        TearDown();
        db.close();
        QFile::remove(path());
        db.create(path(), kPassword);

        const StoreError e = FailureOf(c.fail);

        EXPECT_EQ(e.reason(), c.reason);
        EXPECT_EQ(e.message().toStdString(), c.message.toStdString());
    }
}

// A file another program holds is not called "not a database".
TEST_F(EngineFailure, ALockedDatabaseIsSaidToBeInUseWhenItIsOpened) {
    // The lock is taken first, so the second connection already fails in open().
    lockFromOutside();
    Database second("masodik");
    const StoreError e = FailureOf([&] { second.open(path(), kPassword); });
    EXPECT_EQ(e.reason(), Reason::Busy);
    EXPECT_EQ(e.message(), "Az adatbázis nem nyitható meg: " + path() + "\n" + kBusy);
}
