/*
 * Kills the command-line program at several moments of a report run or a take-over and checks what
 * is left on disk. Each test first times one undisturbed run, which bounds the random delays, then
 * for each kill point resets the data, runs and kills the command, inspects the database, backups
 * and files, and repeats the command to see it finish the work. The test's own connection is
 * closed before each run of the program and opened again only to read the result.
 */
#include "files/ReportRunFixture.h"
#include "store/Backup.h"
#include "support/CliRun.h"
#include "support/TestData.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>
#include <random>

using namespace dornave;
using namespace dornave::files::test;
using domain::CaseKind;

namespace {

// When a run is killed: at once, once something shows in a folder, or after a delay drawn from
// the test's random seed. `scripts/kill-runs.sh` repeats these with a new seed each time.
struct KillPoint {
    QString name;
    // Polled about every millisecond while the program runs, so it has to be cheap and must not
    // block.
    std::function<bool()> reached;
};

QStringList Entries(const QString& folder) {
    // Hidden files count too, so a temporary file with a dot name would already show that writing
    // has begun.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

std::vector<int> RandomDelays(int count, int upToMs) {
    // The same seed and the same upper limit give the same delays, which helps to repeat a
    // failure.
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<int> delay(0, upToMs);
    std::vector<int> delays;
    for (int i = 0; i < count; ++i)
        delays.push_back(delay(random));
    return delays;
}

// Runs the command until the point is reached (or it ends), then kills it.
void RunAndKill(const QString& work, const QStringList& args, const KillPoint& point) {
    const std::unique_ptr<QProcess> cli =
        dornave::testing::StartCli(work, args, store::testing::kPassword);
    // waitForFinished(1) is both the pause between polls and what lets QProcess notice the exit,
    // as no event loop runs here. A run that ends before its point just leaves the loop.
    while (cli->state() != QProcess::NotRunning && !point.reached())
        cli->waitForFinished(1);
    cli->kill();
    cli->waitForFinished();
}

std::vector<KillPoint> KillPoints(const QString& backups, const QString& dest, int runMs) {
    // With an empty dest the third point is never reached, so that run goes to its own end.
    std::vector<KillPoint> points = {
        {"at once", [] { return true; }},
        {"once the backup is begun", [=] { return !Entries(backups).isEmpty(); }},
        {"once a file is begun", [=] { return !dest.isEmpty() && !Entries(dest).isEmpty(); }},
    };
    for (const int ms : RandomDelays(2, runMs)) {
        // Shared, because the lambda is copied into std::function and its copies must read one
        // timer. It starts at the first poll, not here, so the time spent on the earlier points
        // does not count.
        const auto timer = std::make_shared<QElapsedTimer>();
        points.push_back({QStringLiteral("after %1 ms").arg(ms), [=] {
                              if (!timer->isValid())
                                  timer->start();
                              return timer->elapsed() >= ms;
                          }});
    }
    return points;
}

// Whatever a killed run left: a sound database and only whole backups.
void ExpectSound(const QString& dbPath) {
    {
        QSqlDatabase check = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "kill-check");
        check.setDatabaseName(dbPath);
        ASSERT_TRUE(check.open());
        QSqlQuery q(check);
        ASSERT_TRUE(q.exec("PRAGMA integrity_check") && q.next());
        EXPECT_EQ(q.value(0).toString(), "ok");
    }
    // Only after the block, when the connection and its query are gone; otherwise Qt warns that
    // the connection is still in use.
    QSqlDatabase::removeDatabase("kill-check");
    for (const store::BackupFile& backup : store::ListBackups(dbPath))
        EXPECT_TRUE(store::HoldsProgramTables(backup.path, true)) << backup.name.toStdString();
}

class KilledRunTest : public ReportRunTest {
protected:
    QString backups() const { return dir.filePath("mentes"); }
    int timedRunMs(const QStringList& args) {
        QElapsedTimer timer;
        timer.start();
        dornave::testing::RunCli(work, args, store::testing::kPassword);
        return int(timer.elapsed());
    }
};

} // namespace

// Killed anywhere, a report run leaves no file under a final name that is not whole, a sound
// database, whole backups, and a run that simply repeated completes the quarter.
TEST_F(KilledRunTest, AReportRunKilledAnywhereLeavesNothingHalfDoneAndCanBeRepeated) {
    const auto args = [&] {
        return QStringList{"--db",      path(), "report", "--year", "2023",
                           "--quarter", "3",    "--dest", dest,     "--overwrite"};
    };
    AddThirdQuarter(db);
    db.close();
    const int runMs = timedRunMs(args());
    const QList<std::pair<QString, QByteArray>> expected = ExpectedThirdQuarterFiles();

    for (const KillPoint& point : KillPoints(backups(), dest, runMs)) {
        SCOPED_TRACE(point.name.toStdString());
        Reset();
        AddThirdQuarter(db);
        db.close();

        RunAndKill(work, args(), point);
        ExpectSound(path());
        for (const auto& [name, bytes] : expected) {
            // A missing file is allowed after a kill; one that exists must match byte for byte.
            if (QFileInfo::exists(destFile(name))) {
                EXPECT_EQ(Read(destFile(name)), bytes) << name.toStdString();
            }
            if (QFileInfo::exists(mentFile(name))) {
                EXPECT_EQ(Read(mentFile(name)), bytes) << name.toStdString();
            }
        }

        dornave::testing::RunCli(work, args(), store::testing::kPassword);
        for (const auto& [name, bytes] : expected)
            EXPECT_EQ(Read(destFile(name)), bytes) << name.toStdString();
        db.open(path(), store::testing::kPassword);
        for (const CaseKind kind : domain::kAllCaseKinds) {
            const QStringList log = PeriodLog(db, kind);
            // value() gives an empty string past the end, so a short log fails the check instead
            // of crashing.
            EXPECT_TRUE(log.value(1).startsWith("2023/3/") && log.value(1).endsWith("/1"))
                << log.join(' ').toStdString();
            EXPECT_TRUE(log.value(2).startsWith("2023/4/")) << log.join(' ').toStdString();
        }
        db.close();
    }
}

// Killed anywhere, a take-over keeps all of the older file's data or none of it, and taking
// over again then brings it all.
TEST_F(KilledRunTest, ATakeOverKilledAnywhereKeepsAllOrNothingAndCanBeRepeated) {
    const QStringList args{"--db",      path(), "takeover", JetFixture("stat6b.mdb"),
                           "--monthly", "yes"};
    db.close();
    const int runMs = timedRunMs(args);

    for (const KillPoint& point : KillPoints(backups(), QString(), runMs)) {
        SCOPED_TRACE(point.name.toStdString());
        Reset();
        db.close();

        RunAndKill(work, args, point);
        ExpectSound(path());
        db.open(path(), store::testing::kPassword);
        const QStringList counts = Column(
            db, "SELECT (SELECT count(*) FROM tetelek) || '/' || (SELECT count(*) FROM naplo) "
                "|| '/' || (SELECT count(*) FROM havi)");
        // Rows of tetelek, naplo and havi: untouched, taken over without the monthly rows, or
        // complete. 12/0/0, for example, would mean that a step was cut in half.
        EXPECT_TRUE(QStringList({"0/0/0", "12/8/0", "12/8/6"}).contains(counts.value(0)))
            << counts.value(0).toStdString();
        db.close();

        dornave::testing::RunCli(work, args, store::testing::kPassword);
        db.open(path(), store::testing::kPassword);
        // Still 12 and not 24 when the killed run had already stored its rows.
        EXPECT_EQ(Column(db, "SELECT count(*) FROM tetelek"), QStringList{"12"});
        db.close();
    }
}
