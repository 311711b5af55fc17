/*
 * Drives whole report runs against a real database, a destination folder and a working directory,
 * then compares what a run can change: messages, files and their copies under ment, floppy flags,
 * the period log and backups. Typically a test fills the database with AddThirdQuarter, queues
 * answers, calls Run and compares. Answers are taken in the order of the questions; an unexpected
 * question fails the test, and so does an answer left over at the end. A quarterly run makes the
 * three monthly files first, then those of Incapacity, CSED and GYED, and asks about cover letters
 * last.
 */
#include "files/ReportRunFixture.h"

#include "domain/report/ReportFiles.h"
#include "store/Backup.h"
#include "store/Corrections.h"
#include "store/RunLock.h"
#include "store/Transaction.h"
#include "support/DamagedPage.h"

#include <QFileInfo>

using namespace dornave;
using namespace dornave::files;
using namespace dornave::files::test;
using domain::CaseKind;

namespace {

// The names hold the year and the quarter, 23 and 03, followed by the employer's number in kNyilv.
// These quarterly files end in a lower-case ".txt", while the monthly ES files end in ".TXT",
// which matters on a case-sensitive file system.
const QString kZw = "ZW2303" + kNyilv + ".txt";
const QString kCw = "CW2303" + kNyilv + ".txt";
const QString kGw = "GW2303" + kNyilv + ".txt";

} // namespace

TEST_F(ReportRunTest, QuarterlyRunWritesEveryFileFlagsTheQuarterAndClosesIt) {
    AddThirdQuarter(db);
    ui.answers = {false}; // no cover letters

    const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3);

    EXPECT_EQ(result.end, ReportRunResult::End::Finished);
    EXPECT_TRUE(result.everyKindCompleted);
    EXPECT_FALSE(result.printLetters);
    // The last entry is the one question of the run: RecordingUi records a question like a message
    // before it takes the queued answer.
    EXPECT_EQ(ui.shown, QStringList({"Információ|A FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "Információ|A CSED FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "Információ|A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "Információ|KÍSÉRŐLEVELET NYOMTAT?"}));
    EXPECT_FALSE(ui.progressVisible);

    QStringList names;
    for (const auto& [name, bytes] : ExpectedThirdQuarterFiles()) {
        SCOPED_TRACE(name.toStdString());
        names << name;
        EXPECT_EQ(Read(destFile(name)), bytes);
        EXPECT_EQ(Read(mentFile(name)), bytes);
    }
    // Comparing the whole sorted listing, not just the expected names, also catches a stray file
    // in the destination.
    names.sort();
    EXPECT_EQ(destFiles(), names);

    // The quarter's records and the entries made in the quarter, whatever their records' year.
    EXPECT_EQ(Column(db, "SELECT ev || '/' || negyed || '/' || sorszam || '=' || floppy FROM "
                         "tetelek ORDER BY rowid"),
              QStringList({"2023/3/17=1", "2023/1/5=0", "2022/4/90=0"}));
    // The record 2023/1/5 has two entries. Only the one made in 2023/3 is flagged; the one made in
    // 2024/3 stays at 0 because the choice goes by k_ev and k_nev, not by the record's own period.
    EXPECT_EQ(Column(db, "SELECT ev || '/' || k_ev || '/' || k_nev || '=' || k_floppy FROM "
                         "korrekcio ORDER BY rowid"),
              QStringList({"2023/2023/3=1", "2023/2024/3=0", "2022/2023/3=1"}));
    EXPECT_EQ(Column(db, "SELECT floppy FROM tgyes_tetelek ORDER BY rowid"),
              QStringList({"1", "0"}));
    EXPECT_EQ(Column(db, "SELECT k_floppy FROM gyed_korrekcio"), QStringList{"1"});
    // A log row reads ev/negyed/sorszam/zart. Closing turns 2023/3/17/0 into 2023/3/17/1 and
    // appends the next quarter as open, carrying the serial 17 on because the year stays the same.
    EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity),
              QStringList({"2023/2/10/1", "2023/3/17/1", "2023/4/17/0"}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed),
              QStringList({"2023/2/10/1", "2023/3/42/1", "2023/4/42/0"}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Gyed),
              QStringList({"2023/2/10/1", "2023/3/7/1", "2023/4/7/0"}));
    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList(QDir::Files).size(), 1)
        << "one backup before the first change";
}

// The older backups are pruned beside the run, and the run returns only once they are.
TEST_F(ReportRunTest, AQuarterlyRunKeepsTheNewestBackups) {
    AddThirdQuarter(db);
    ui.answers = {false};
    const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
    QStringList older;
    // The backups are dated a minute apart from yesterday on, so they are all older than the run's
    // own. There are already as many as may be kept, so the run's backup must push out exactly
    // one.
    for (int i = 0; i < store::kBackupsKept; ++i)
        older << QFileInfo(store::MakeBackup(db, "régi", yesterday.addSecs(60 * i))).fileName();

    ASSERT_EQ(Run(ReportType::Quarterly, 2023, 3).end, ReportRunResult::End::Finished);

    const QStringList kept = QDir(dir.filePath("mentes")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(kept.size(), store::kBackupsKept);
    // Only the oldest, older[0], is gone; the rest keep their order and the run's own backup comes
    // last.
    EXPECT_EQ(kept.mid(0, store::kBackupsKept - 1), older.mid(1));
    EXPECT_TRUE(kept.last().endsWith("_jelentes_2023_3.db")) << kept.last().toStdString();
}

// A monthly run reports the same September rows as the quarterly run but neither flags nor closes
// anything. That is why it makes no backup and gives no message for any kind, only the question
// about letters.
TEST_F(ReportRunTest, MonthlyRunWritesTheThreeFilesAndChangesNothing) {
    AddThirdQuarter(db);
    const QString before = Dump(db);
    ui.answers = {true};

    const ReportRunResult result = Run(ReportType::Monthly, 2023, 9);

    EXPECT_EQ(result.end, ReportRunResult::End::Finished);
    EXPECT_TRUE(result.everyKindCompleted);
    EXPECT_TRUE(result.printLetters);
    EXPECT_EQ(ui.shown, QStringList{"Információ|KÍSÉRŐLEVELET NYOMTAT?"});
    // The first three entries are the monthly files; the quarterly ones follow them in the list.
    const auto expected = ExpectedThirdQuarterFiles().mid(0, 3);
    for (const auto& [name, bytes] : expected) {
        EXPECT_EQ(Read(destFile(name)), bytes);
        EXPECT_EQ(Read(mentFile(name)), bytes);
    }
    EXPECT_EQ(destFiles().size(), 3);
    EXPECT_EQ(Dump(db), before);
    EXPECT_FALSE(QDir(dir.filePath("mentes")).exists());
}

TEST_F(ReportRunTest, StopsBeforeTheQuarterLeaveTheDatabaseAsItWas) {
    // Each case is arranged on top of a complete third quarter, so the arranged fault is the only
    // reason to stop. `files` lists everything the destination holds afterwards, including a file
    // the case put there itself.
    struct Case {
        const char* name;
        std::function<void(store::Database&, const QDir& folder)> arrange;
        ReportType type;
        int period;
        QString message;
        ReportRunResult::End end;
        QStringList files; // left in the destination
        // True only where the run gets as far as writing: the backup is made before the first
        // file, but after the period and the data have been checked.
        bool backedUp = false;
    };
    const QString es1 = "ES23091" + kNyilv + ".TXT";
    const QString es3 = "ES23093" + kNyilv + ".TXT";
    const Case cases[] = {
        {"no period chosen",
         [](store::Database&, const QDir&) {},
         ReportType::Quarterly,
         0,
         "Információ|Válasszon időszakot!",
         ReportRunResult::End::NoPeriod,
         {}},
        {"a month out of range",
         [](store::Database&, const QDir&) {},
         ReportType::Monthly,
         13,
         "Információ|Válasszon időszakot!",
         ReportRunResult::End::NoPeriod,
         {}},
        {"an unchecked monthly row of the quarter's last month",
         [](store::Database& database, const QDir&) {
             // The last argument is ELL, and "1" marks the row as unchecked. AddThirdQuarter
             // already has such a row for 202308 that stops nothing; this one is of 202309, the
             // month the quarter reports.
             AddHavi(database, With(HaviRow("202309"), "FOGL_JELL", "3"), "1");
         },
         ReportType::Quarterly,
         3,
         "|Nem fejezte be minden tétel rögzítését! Kérem módosítsa a havi adatokat!",
         ReportRunResult::End::Stopped,
         {}},
        {"the third monthly file exists",
         [&](store::Database&, const QDir& folder) {
             // The run writes the first two monthly files before it meets the taken name, and
             // those two stay. The quarterly kinds are not started, so the database is unchanged.
             QFile f(folder.filePath(es3));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         ReportType::Quarterly,
         3,
         "HIBA|A FÁJL MÁR LÉTEZIK!",
         ReportRunResult::End::Stopped,
         {es1, "ES23092" + kNyilv + ".TXT", es3},
         true},
        {"a monthly counter that does not fit",
         [](store::Database& database, const QDir&) {
             // The faulty row belongs to the second monthly file, yet not even the first is
             // written: the records of all three are built before anything reaches the disk.
             database.exec("UPDATE havi SET OFD_FT = '-5' WHERE TARGYHO = '202309' AND FOGL_JELL = "
                           "'2'");
         },
         ReportType::Quarterly,
         3,
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! havi 202309/2 tétel, OFD_FT mező (9 karakter): negatív "
         "érték, de a mező nem enged előjelet (\"-5\").",
         ReportRunResult::End::Stopped,
         {}},
        {"no master data",
         [](store::Database& database, const QDir&) { database.exec("DELETE FROM torzs"); },
         ReportType::Monthly,
         9,
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! torzs tétel, ado mező (11 karakter): rövidebb a mezőnél.",
         ReportRunResult::End::Stopped,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        AddThirdQuarter(db);
        c.arrange(db, QDir(dest));
        // Taken after arrange, since some cases change the database themselves and only the run's
        // own changes count here.
        const QString before = Dump(db);

        const ReportRunResult result = Run(c.type, 2023, c.period);

        EXPECT_EQ(result.end, c.end);
        // No answers are queued, so a question would fail the test as well; the run must end with
        // this single message.
        EXPECT_EQ(ui.shown, QStringList{c.message});
        EXPECT_EQ(Dump(db), before);
        EXPECT_EQ(destFiles(), c.files);
        EXPECT_EQ(QDir(dir.filePath("mentes")).exists(), c.backedUp);
    }
}

// A read-only, locked or full database, or no room for its backup, is found before the first file
// is written: nothing of a quarter that stays open is left behind.
TEST_F(ReportRunTest, ADatabaseThatCannotTakeTheQuarterStopsTheRunBeforeItsFirstFile) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    };
    const QString busy = "HIBA|Adatbázis hiba: az adatbázist egy másik program éppen használja. "
                         "Várja meg, amíg befejezi, vagy zárja be, és próbálja újra!";
    // The third case needs no change to the database: a link to a missing target takes the name
    // "mentes", so the backup folder can be neither used nor created.
    const Case cases[] = {
        {"read-only",
         [this] {
             // Reopened under the same path, so the run gets the same data through a connection
             // that may not write.
             db.close();
             db.open(path(), store::testing::kPassword, store::Database::Access::ReadOnly);
         },
         "HIBA|Adatbázis hiba: az adatbázis csak olvasható, a program nem tud írni bele. "
         "Ellenőrizze, hogy a fájl és a mappája írható-e!"},
        {"written by another program",
         [this] {
             // Without a waiting time the lock is reported at once; otherwise the run would first
             // sit out the connection's timeout.
             db.exec("PRAGMA busy_timeout = 0");
             holdWriteLock();
         },
         busy},
        {"no room for the backup",
         [this] { ASSERT_TRUE(QFile::link(dir.filePath("nincs"), dir.filePath("mentes"))); },
         "HIBA|A mentési mappa nem hozható létre: " + dir.filePath("mentes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        AddThirdQuarter(db);
        // Taken before arrange, unlike in the table above: an exclusive lock held by another
        // connection can keep readers out too, and then the dump itself would fail.
        const QString before = Dump(db);
        c.arrange();

        const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3);

        // Must come before the dump below and before the next Reset deletes the database file. It
        // does nothing in the cases that took no lock.
        releaseWriteLock();
        EXPECT_EQ(result.end, ReportRunResult::End::Stopped);
        EXPECT_EQ(ui.shown.join('\n').toStdString(), c.message.toStdString());
        EXPECT_EQ(destFiles(), QStringList());
        // The listing of a folder that does not exist is empty too, so this holds whether or not
        // ment was created.
        EXPECT_EQ(QDir(mentFile("")).entryList(QDir::Files), QStringList());
        EXPECT_EQ(Dump(db), before);
    }
}

// A damaged page among the quarter's records fails the backup's check, and that is what shows, as
// the backup comes first; nothing is left of the first kind's file read meanwhile.
TEST_F(ReportRunTest, ADamagedQuarterStopsAtItsBackupAndLeavesNoFile) {
    AddThirdQuarter(db);
    {
        // One transaction spares a separate commit for every one of the 400 inserts.
        store::Transaction transaction(db);
        db.exec("CREATE TEMP TABLE more AS SELECT * FROM tetelek WHERE ev = '2023' AND negyed = "
                "'3'");
        // Raising the serial first keeps the copies distinct: the one record with serial 17 is
        // followed by 18, 19 and so on up to 417. The table grows over more pages, all of them
        // holding records of the quarter to be reported.
        for (int i = 0; i < 400; ++i) {
            db.exec("UPDATE more SET sorszam = sorszam + 1");
            db.exec("INSERT INTO tetelek SELECT * FROM more");
        }
        transaction.commit();
    }
    // The file is changed behind SQLite's back, so the connection is closed first; an open one
    // could go on using pages it has cached.
    db.close();
    dornave::testing::DamageTablePage(path(), "tetelek");
    db.open(path(), store::testing::kPassword);

    const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3);

    EXPECT_EQ(result.end, ReportRunResult::End::Stopped);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(ui.shown[0].startsWith("HIBA|A mentés nem hozható létre: ") &&
                ui.shown[0].endsWith("a másolat ellenőrzése nem sikerült"))
        << ui.shown[0].toStdString();
    EXPECT_FALSE(ui.progressVisible);
    // Hidden and System entries are listed as well, so a temporary file whose name starts with a
    // dot would not be overlooked.
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList(QDir::Files), QStringList());
}

// The file of a kind whose database step fails does not take its name, so nothing shows the
// quarter as sent while the database has it open; the repeated run goes through.
TEST_F(ReportRunTest, AKindWhoseDatabaseStepFailsLeavesNoFileAndTheRunCanBeRepeated) {
    AddThirdQuarter(db);
    // The trigger lets everything on the CSED tables through except an update of its period log,
    // which is the step that closes the quarter. Incapacity, which goes before CSED, can therefore
    // still complete.
    db.exec("CREATE TRIGGER fails BEFORE UPDATE ON tgyes_naplo BEGIN SELECT RAISE(ABORT, "
            "'tele'); END");

    const ReportRunResult failed = Run(ReportType::Quarterly, 2023, 3);

    // A database error ends the whole run, unlike a fault in one kind's data: GYED is not tried
    // and the question about letters does not come, hence the empty answer queue.
    EXPECT_EQ(failed.end, ReportRunResult::End::Stopped);
    EXPECT_EQ(ui.shown, QStringList({"Információ|A FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "HIBA|Adatbázis hiba: az adatbázis elutasította a változást: "
                                     "tele"}));
    EXPECT_FALSE(QFileInfo::exists(destFile(kCw)));
    EXPECT_FALSE(QFileInfo::exists(mentFile(kCw)));
    // The record flags must be undone together with the failed log update; otherwise the records
    // would count as reported in a quarter that is still open.
    EXPECT_EQ(Column(db, "SELECT floppy FROM tgyes_tetelek"), QStringList({"0", "0"}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed), QStringList({"2023/2/10/1", "2023/3/42/0"}));
    // The four files are the three monthly ones and the incapacity file, which was finished before
    // the failure.
    EXPECT_EQ(QDir(dest).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4)
        << "no temporary file is left";

    db.exec("DROP TRIGGER fails");
    ui.shown.clear();
    ui.answers = {false};
    // Overwriting is needed because the first run's four files are still in the destination. The
    // incapacity quarter is already closed by then, and running it again must not get in the way.
    const ReportRunResult repeated = Run(ReportType::Quarterly, 2023, 3, true);
    EXPECT_TRUE(repeated.everyKindCompleted);
    EXPECT_EQ(Read(destFile(kCw)), ExpectedCw());
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed),
              QStringList({"2023/2/10/1", "2023/3/42/1", "2023/4/42/0"}));
}

// Two runs on one database at once would both report the same quarter as sent.
TEST_F(ReportRunTest, ASecondRunOnTheSameDatabaseIsRefusedBeforeItDoesAnything) {
    AddThirdQuarter(db);
    const QString before = Dump(db);
    {
        // Held until the end of this block. The run that follows the block succeeds only because
        // the lock is released there.
        const store::RunLock first(db);
        const ReportRunResult second = Run(ReportType::Quarterly, 2023, 3);
        EXPECT_EQ(second.end, ReportRunResult::End::Stopped);
        EXPECT_EQ(ui.shown, QStringList{"HIBA|Az adatbázison most egy másik jelentéskészítés vagy "
                                        "adatátvétel fut. Várja meg, amíg befejeződik, és "
                                        "indítsa újra!"});
        EXPECT_EQ(destFiles(), QStringList());
        EXPECT_EQ(Dump(db), before);
    }
    ui.shown.clear();
    ui.answers = {false};
    EXPECT_TRUE(Run(ReportType::Quarterly, 2023, 3).everyKindCompleted);
}

// Every case damages only what belongs to CSED, the middle one of the three kinds, so the test
// sees both that the kind before it is kept and that the one after it still runs.
TEST_F(ReportRunTest, AKindThatStopsLeavesItsQuarterAndTheOthersGoOn) {
    struct Case {
        const char* name;
        std::function<void(store::Database&, const QDir& folder)> arrange;
        QString message;
    };
    const Case cases[] = {
        {"its file exists",
         [](store::Database&, const QDir& folder) {
             // Writes "old" so that the comparison with fileBefore can tell an untouched file from
             // one that was overwritten.
             QFile f(folder.filePath(kCw));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("old");
         },
         "HIBA|A FÁJL MÁR LÉTEZIK!"},
        {"a serial wider than its field",
         [](store::Database& database, const QDir&) {
             // 10000 has five digits and the field four characters. The run must refuse it, not
             // cut it down to a serial that belongs to another record.
             database.exec("UPDATE tgyes_tetelek SET sorszam = 10000 WHERE negyed = '3'");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! CSED 2023/3/10000 tétel, sorszam mező (4 karakter): nem "
         "fér el a mezőben (\"10000\")."},
        {"a TAJ of letters",
         [](store::Database& database, const QDir&) {
             database.exec("UPDATE tgyes_tetelek SET taj = 'ABCDEFGHI' WHERE negyed = '3'");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! CSED 2023/3/42 tétel, taj mező (9 karakter): nem csupa "
         "számjegy (\"ABCDEFGHI\")."},
        {"a daily base of letters",
         [](store::Database& database, const QDir&) {
             database.exec("UPDATE tgyes_tetelek SET napalap = 'abcdefghi' WHERE negyed = '3'");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! CSED 2023/3/42 tétel, napalap mező (9 karakter): nem "
         "„dddddd.dd” alakú összeg (\"abcdefghi\")."},
        // as an older database without the checks and keys of a new one can hold them
        {"a record without a serial",
         [](store::Database& database, const QDir&) {
             // The table's own check would refuse a NULL serial, so it is switched off for this
             // one update and back on before the run starts.
             database.exec("PRAGMA ignore_check_constraints = ON");
             database.exec("UPDATE tgyes_tetelek SET sorszam = NULL WHERE negyed = '3'");
             database.exec("PRAGMA ignore_check_constraints = OFF");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! CSED 2023/3/ tétel, sorszam mező (4 karakter): nincs "
         "értéke."},
        {"a record stored twice",
         [](store::Database& database, const QDir&) {
             // The unique index would reject the copied row. Without it the quarter holds the
             // serial 42 twice, and the run has to notice that itself.
             database.exec("DROP INDEX pk_idx_ttetel");
             database.exec(
                 "INSERT INTO tgyes_tetelek SELECT * FROM tgyes_tetelek WHERE negyed = '3'");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! CSED 2023/3/42 tétel, sorszam mező (4 karakter): több "
         "tétel is ezzel a sorszámmal szerepel a negyedévben (\"42\")."},
        {"a deletion record that does not fit",
         [](store::Database& database, const QDir&) {
             // Touches the record 2023/2/40, reported in an earlier quarter and withdrawn in this
             // one. Its deletion record is built from the stored row, so a fault there stops the
             // file just as one in a new record does.
             database.exec("UPDATE tgyes_tetelek SET napalap = '1' WHERE negyed = '2'");
         },
         "HIBA|HIBÁS ADAT A JELENTÉSBEN! CSED törlő 2023/2/40 tétel, napalap mező (9 karakter): "
         "rövidebb a mezőnél (\"1\")."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        AddThirdQuarter(db);
        c.arrange(db, QDir(dest));
        // Joined into one string so that a single comparison after the run covers the flags of
        // both the records and the correction entries.
        const QString csedBefore = Column(db, "SELECT floppy FROM tgyes_tetelek").join(',') +
                                   Column(db, "SELECT k_floppy FROM tgyes_korrekcio").join(',');
        // Reads "old" in the first case and "<missing>" in the others, so one check below serves
        // for both a file that must stay and one that must not appear.
        const QByteArray fileBefore = Read(destFile(kCw));
        ui.answers = {false};

        const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3);

        // The run still counts as finished when a kind stops; only everyKindCompleted tells that
        // something is missing.
        EXPECT_EQ(result.end, ReportRunResult::End::Finished);
        EXPECT_FALSE(result.everyKindCompleted);
        EXPECT_EQ(ui.shown, QStringList({"Információ|A FLOPPY SIKERESEN ELKÉSZÜLT!", c.message,
                                         "Információ|A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!",
                                         "Információ|KÍSÉRŐLEVELET NYOMTAT?"}));
        EXPECT_FALSE(ui.progressVisible);
        EXPECT_EQ(Read(destFile(kCw)), fileBefore);
        EXPECT_FALSE(QFile::exists(mentFile(kCw)));
        EXPECT_EQ(Column(db, "SELECT floppy FROM tgyes_tetelek").join(',') +
                      Column(db, "SELECT k_floppy FROM tgyes_korrekcio").join(','),
                  csedBefore);
        EXPECT_EQ(PeriodLog(db, CaseKind::Csed), QStringList({"2023/2/10/1", "2023/3/42/0"}));
        EXPECT_EQ(Read(destFile(kZw)), ExpectedZw());
        EXPECT_EQ(Read(destFile(kGw)), ExpectedGw());
    }
}

// The space asked for is the file's real size, deletion records included.
TEST_F(ReportRunTest, FreeSpaceCountsEveryRecordOfTheFile) {
    AddThirdQuarter(db);
    // One new record, 2023/3/17, and two deletion records, 2023/1/5 and 2022/4/90. The size
    // includes the CR LF after each of them.
    const qint64 zwSize = domain::report::QuarterFileSize(CaseKind::Incapacity, 2023, 1, 2);
    ASSERT_EQ(zwSize, ExpectedZw().size());
    // One byte short for the incapacity file. The probe gives the same figure for every file, and
    // the CSED and GYED files still go through with it.
    freeSpace = zwSize - 1;
    ui.answers = {false};

    Run(ReportType::Quarterly, 2023, 3);

    EXPECT_EQ(ui.shown, QStringList({"HIBA|NINCS ELÉG SZABAD HELY!",
                                     "Információ|A CSED FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "Információ|A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "Információ|KÍSÉRŐLEVELET NYOMTAT?"}));
    EXPECT_FALSE(QFile::exists(destFile(kZw)));
    EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity), QStringList({"2023/2/10/1", "2023/3/17/0"}));

    // Exactly the file's size must be enough, which together with the run above pins the limit to
    // the byte.
    freeSpace = zwSize;
    ui.shown.clear();
    ui.answers = {false};
    Run(ReportType::Quarterly, 2023, 3, true);
    EXPECT_EQ(ui.shown.first(), "Információ|A FLOPPY SIKERESEN ELKÉSZÜLT!");
    EXPECT_EQ(Read(destFile(kZw)), ExpectedZw());
}

TEST_F(ReportRunTest, EmptyOpenQuarterIsClosedOnlyWhenTheUserSaysSo) {
    AddThirdQuarter(db);
    db.exec("DELETE FROM tgyes_tetelek WHERE negyed = '3'");
    db.exec("DELETE FROM gyed_tetelek WHERE negyed = '3'");
    db.exec("DELETE FROM gyed_korrekcio");
    // With its log row gone, GYED has no open quarter to close, so it gets an error instead of the
    // question. The CSED row stays, and with it the choice to close.
    db.exec("DELETE FROM gyed_naplo WHERE negyed = 3");

    // CSED: no; the GYED/ÖFD log has no row of the quarter.
    ui.answers = {false, false};
    // The first answer declines to close the CSED quarter and the second declines the letters.
    Run(ReportType::Quarterly, 2023, 3);
    EXPECT_EQ(ui.shown, QStringList({"Információ|A FLOPPY SIKERESEN ELKÉSZÜLT!",
                                     "HIBA|A CSED NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE",
                                     "KÉRDÉS|LEZÁRJAM A NEGYEDÉVET? TÖBBET NEM TUD ERRE RÖGZÍTENI!",
                                     "HIBA|EZT A GYED,ÖFD IDŐSZAKOT NEM LEHET LEZÁRNI!",
                                     "Információ|KÍSÉRŐLEVELET NYOMTAT?"}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed), QStringList({"2023/2/10/1", "2023/3/42/0"}));
    // The correction entry made in this quarter is still waiting, but while the quarter stays open
    // no file is written for it.
    EXPECT_FALSE(QFile::exists(destFile(kCw)));

    // CSED: yes. The closed quarter's corrections go out in a file of deletion records alone,
    // and stay unflagged.
    ui.shown.clear();
    ui.answers = {true, false};
    Run(ReportType::Quarterly, 2023, 3, true);
    // Skips the incapacity message at index 0 and takes the three CSED ones, in which the
    // confirmation now follows the question.
    EXPECT_EQ(ui.shown.mid(1, 3),
              QStringList({"HIBA|A CSED NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE",
                           "KÉRDÉS|LEZÁRJAM A NEGYEDÉVET? TÖBBET NEM TUD ERRE RÖGZÍTENI!",
                           "Információ|A CSED NEGYEDÉV LEZÁRVA!"}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed),
              QStringList({"2023/2/10/1", "2023/3/42/1", "2023/4/42/0"}));
    // The first 118 bytes are the new record's line with its CR LF; what remains is the line that
    // withdraws 2023/2/40.
    const QByteArray deletionsOnly = ExpectedCw().mid(118);
    EXPECT_EQ(Read(destFile(kCw)), deletionsOnly);
    EXPECT_EQ(Read(mentFile(kCw)), deletionsOnly);
    EXPECT_EQ(Column(db, "SELECT k_floppy FROM tgyes_korrekcio"), QStringList{"0"});

    // Once closed, the quarter is not asked about again.
    ui.shown.clear();
    // A single answer, for the letters. A repeated question about closing would use it up and
    // leave the letters question without one.
    ui.answers = {false};
    Run(ReportType::Quarterly, 2023, 3, true);
    EXPECT_FALSE(ui.shown.contains("HIBA|A CSED NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE"));
}

TEST_F(ReportRunTest, RerunOfAClosedQuarterRewritesTheFilesAndAppendsNoPeriod) {
    AddThirdQuarter(db);
    ui.answers = {false};
    Run(ReportType::Quarterly, 2023, 3);
    // Clears the flags behind the log's back, so the flags checked later can only have been set by
    // the second run.
    db.exec("UPDATE tetelek SET floppy = '0'");

    ui.shown.clear();
    ui.answers = {false};
    const ReportRunResult result = Run(ReportType::Quarterly, 2023, 3, true);

    EXPECT_TRUE(result.everyKindCompleted);
    EXPECT_EQ(Read(destFile(kZw)), ExpectedZw());
    // Only 2023/3/17 is flagged again; the two withdrawn records belong to other quarters and stay
    // at 0.
    EXPECT_EQ(Column(db, "SELECT floppy FROM tetelek ORDER BY rowid"),
              QStringList({"1", "0", "0"}));
    // The row for 2023/4 must not be appended a second time, and the closed row stays as it is.
    EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity),
              QStringList({"2023/2/10/1", "2023/3/17/1", "2023/4/17/0"}));
}

TEST_F(ReportRunTest, ClosingTheFourthQuarterOpensTheNextYear) {
    AddEmployer(db);
    AddPeriod(db, CaseKind::Incapacity, "2023", 4, 57, 0);
    AddCase(db, CaseKind::Incapacity, With(With(IncapacityRow(), "negyed", "4"), "sorszam", 57));
    // Both quarters are already closed and hold no records, so the run neither asks about them nor
    // writes a file for them.
    AddPeriod(db, CaseKind::Csed, "2023", 4, 0, 1);
    AddPeriod(db, CaseKind::Gyed, "2023", 4, 0, 1);
    // A record reported two quarters back, corrected while the fourth quarter is open: the
    // quarter's file withdraws it.
    AddCase(db, CaseKind::Incapacity, With(With(IncapacityRow(), "negyed", "2"), "sorszam", 40));
    // The flag makes the record count as already reported, which is what turns the search result
    // into a correction.
    db.exec("UPDATE tetelek SET floppy = '1' WHERE sorszam = 40");
    const store::SearchResult found =
        store::SearchRecord(db, CaseKind::Incapacity, {"2023", "2", "40"});
    ASSERT_EQ(found.action, domain::correction::Action::Correction);
    ASSERT_EQ(store::MakeCorrectionEntry(db, CaseKind::Incapacity, found.key), std::nullopt);
    ui.answers = {false};

    const ReportRunResult result = Run(ReportType::Quarterly, 2023, 4);

    EXPECT_TRUE(result.everyKindCompleted);
    // The next period moves to the first quarter of 2024 and its serial starts again from 0, where
    // within a year 57 would have been carried on.
    EXPECT_EQ(PeriodLog(db, CaseKind::Incapacity), QStringList({"2023/4/57/1", "2024/1/0/0"}));
    EXPECT_EQ(destFiles().size(), 4); // three monthly files of December and the incapacity file
    // The quarter's own record comes first, with 5 after its tail; the line with 7 in that place
    // withdraws 2023/2/40.
    EXPECT_EQ(Read(destFile("ZW2304" + kNyilv + ".txt")),
              FileOf({kPrefix + "4" + "00057" + kIncapacityTail + "5" + kIncapacityDays,
                      kPrefix + "2" + "00040" + kIncapacityTail + "7" + kIncapacityDays}));
    EXPECT_EQ(Column(db, "SELECT k_floppy FROM korrekcio"), QStringList{"1"});
}

// A year after the newest layouts (the current one in 2026) writes its files in those layouts.
TEST_F(ReportRunTest, TheFirstQuarterOf2026IsWrittenInTheNewestLayouts) {
    AddEmployer(db);
    AddPeriod(db, CaseKind::Incapacity, "2026", 1, 17, 0);
    AddPeriod(db, CaseKind::Csed, "2026", 1, 42, 0);
    AddPeriod(db, CaseKind::Gyed, "2026", 1, 7, 0);
    // Changes only the period; the serials 17, 42 and 7 come from the rows themselves and match
    // the log rows above.
    const auto inFirstQuarter = [](ReportRow row) {
        return With(With(std::move(row), "ev", "2026"), "negyed", "1");
    };
    AddCase(db, CaseKind::Incapacity, inFirstQuarter(IncapacityRow()));
    AddCase(db, CaseKind::Csed, inFirstQuarter(CsedRow()));
    AddCase(db, CaseKind::Gyed, inFirstQuarter(GyedRow()));
    AddHavi(db, HaviRow("202603"), "0");
    ui.answers = {false};

    const ReportRunResult result = Run(ReportType::Quarterly, 2026, 1);

    EXPECT_EQ(result.end, ReportRunResult::End::Finished);
    EXPECT_TRUE(result.everyKindCompleted);
    // Listed in name order, because the names collected from here are compared unsorted with the
    // sorted listing of the destination. The two empty files show that a monthly file is written
    // even when it has no rows.
    const QList<std::pair<QString, QByteArray>> files{
        {"CW2601" + kNyilv + ".txt",
         FileOf({kPrefix + "1" + "0042" + "1" + kCsedPerson + "2" + kCsedRest})},
        {"ES26031" + kNyilv + ".TXT", FileOf({ExpectedHaviRecord(2026, "202603", '1')})},
        {"ES26032" + kNyilv + ".TXT", QByteArray()},
        {"ES26033" + kNyilv + ".TXT", QByteArray()},
        {"GW2601" + kNyilv + ".txt", FileOf({kPrefix + "1" + "0007" + "2" + "1" + kGyedPerson +
                                             "2" + "1" + kGyedPayment + kGyedEnd})},
        {"ZW2601" + kNyilv + ".txt",
         FileOf({kPrefix + "1" + "00017" + kIncapacityTail + "5" + kIncapacityDays})},
    };
    QStringList names;
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name.toStdString());
        names << name;
        EXPECT_EQ(Read(destFile(name)), bytes);
    }
    EXPECT_EQ(destFiles(), names);
    EXPECT_EQ(PeriodLog(db, CaseKind::Gyed), QStringList({"2026/1/7/1", "2026/2/7/0"}));
}
