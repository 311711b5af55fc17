/*
 * Checks that the flags and the period log written by MarkingBeside reach the database on commit
 * and at no other time. The first test uses the class directly; the others go through a whole
 * quarterly run and look at the messages, the tables and the lock after the first kind's file or
 * database step has failed.
 */
#include "files/MarkingBeside.h"
#include "files/ReportRunFixture.h"
#include "store/Transaction.h"

#include <QFileInfo>

#include <functional>

using namespace dornave;
using namespace dornave::files;
using namespace dornave::files::test;
using domain::CaseKind;

namespace {

// Sorting by `rowid` gives the flags a fixed order, so the lists can be compared place by place.
const QString kFlags = QStringLiteral("SELECT floppy FROM tetelek ORDER BY rowid");
const QString kCorrectionFlags = QStringLiteral("SELECT k_floppy FROM korrekcio ORDER BY rowid");

// Whether another program could write now, without waiting.
bool WriteLockIsFree(const QString& path) {
    // Opens a second connection to the same file under its own name, since a lock held by the
    // tests' connection would not show when asked through that connection itself.
    const QString name = QStringLiteral("probe");
    bool free = false;
    {
        // The inner block ends the life of the connection object before removeDatabase(), which Qt
        // requires to be called with no such object left.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        other.setDatabaseName(path);
        // BEGIN IMMEDIATE asks for SQLite's write lock at once, where a plain BEGIN would wait for
        // the first write. With the timeout at 0 a taken lock fails immediately, and closing gives
        // up the lock just gained.
        free = other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE"));
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
    return free;
}

} // namespace

// Flags written beside a rendering reach the file only with the commit; given up, they leave
// nothing, not even a lock.
TEST_F(ReportRunTest, FlagsMarkedBesideAreKeptOnlyByTheirCommit) {
    AddThirdQuarter(db);
    const QString before = Dump(db);
    { const MarkingBeside givenUp(db, CaseKind::Incapacity, 2023, 3); }
    EXPECT_EQ(Dump(db), before);

    MarkingBeside marking(db, CaseKind::Incapacity, 2023, 3);
    // Until the commit, the test's own connection still reads the old contents.
    EXPECT_EQ(Dump(db), before);
    EXPECT_TRUE(marking.commit());

    EXPECT_EQ(Column(db, kFlags), QStringList({"1", "0", "0"}));
    EXPECT_EQ(Column(db, kCorrectionFlags), QStringList({"1", "0", "1"}));
    // The commit sets the third quarter's last figure to 1 and adds a line for the fourth quarter,
    // which starts at 0 with the same serial 17.
    EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity),
              QStringList({"2023/2/10/1", "2023/3/17/1", "2023/4/17/0"}));
    EXPECT_FALSE(marking.commit()) << "committed once";
    store::Transaction(db).commit(); // the write lock is free
}

// The first kind's flags are written beside its file; a stop of the file gives them up before its
// message, and the other kinds are marked as usual.
TEST_F(ReportRunTest, TheFirstKindThatStopsLeavesItsQuarterUnmarked) {
    const StopCase cases[] = {
        {"its file exists", NameTakenIn("ZW2303" + kNyilv + ".txt"), "HIBA|A FÁJL MÁR LÉTEZIK!"},
        {"a TAJ of letters",
         [](store::Database& database, const QDir&) {
             database.exec("UPDATE tetelek SET taj = 'ABCDEFGHI' WHERE negyed = '3'");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! keresőképtelen 2023/3/17 tétel, taj mező (9 karakter): "
         "nem csupa "
         "számjegy (\"ABCDEFGHI\")."},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so each starts from a fresh state.
        Reset();
        AddThirdQuarter(db);
        c.arrange(db, QDir(dest));
        // Read after `arrange`, so that only changes made by the run itself can show up as a
        // difference.
        const QStringList flagsBefore = Column(db, kFlags) + Column(db, kCorrectionFlags);
        ui.answers = {false};
        // Runs while a message is on show: a lock kept until the user answers would hold up every
        // other program that writes.
        ui.whileShown = [&] { EXPECT_TRUE(WriteLockIsFree(path())); };

        const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3);

        EXPECT_EQ(result.end, ReportRunResult::End::Finished);
        EXPECT_EQ(ui.shown, QStringList({c.message, "Információ|A CSED FLOPPY SIKERESEN ELKÉSZÜLT!",
                                         "Információ|A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!",
                                         "Információ|KÍSÉRŐLEVELET NYOMTAT?"}));
        EXPECT_EQ(Column(db, kFlags) + Column(db, kCorrectionFlags), flagsBefore);
        EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity), QStringList({"2023/2/10/1", "2023/3/17/0"}));
        EXPECT_EQ(PeriodLog(db, CaseKind::Gyed),
                  QStringList({"2023/2/10/1", "2023/3/7/1", "2023/4/7/0"}));
    }
}

// Flags that cannot be written beside are written as usual, and their failure shows as before.
TEST_F(ReportRunTest, TheFirstKindsFailingDatabaseStepStopsTheRunWithItsMessage) {
    AddThirdQuarter(db);
    // The trigger refuses any update of `naplo`, and its text "tele" comes back at the end of the
    // message.
    db.exec("CREATE TRIGGER fails BEFORE UPDATE ON naplo BEGIN SELECT RAISE(ABORT, 'tele'); END");

    const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3);

    EXPECT_EQ(result.end, ReportRunResult::End::Stopped);
    EXPECT_EQ(ui.shown, QStringList({"HIBA|Adatbázis hiba: az adatbázis elutasította a változást: "
                                     "tele"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(dest).filePath("ZW2303" + kNyilv + ".txt")));
    // The flags in `tetelek` stay at 0 as well, although the trigger guards only `naplo`: the
    // marking takes effect as a whole or not at all.
    EXPECT_EQ(Column(db, kFlags), QStringList({"0", "0", "0"}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity), QStringList({"2023/2/10/1", "2023/3/17/0"}));
}
