/*
 * Runs the report command on the database and folders of the shared report-run fixture and
 * compares its messages, the files written and the period log. Cli() closes the database around
 * each call and reopens it, so the checks that follow read what the program stored. A finished run
 * exits with 0, a stopped one with 1, and wrong usage with 2 before anything is changed.
 */
#include "files/ReportRunFixture.h"
#include "support/CliRun.h"

#include <QDate>

using namespace dornave;
using namespace dornave::files::test;
using domain::CaseKind;

namespace {

using dornave::testing::CliRun;

class CmdReportTest : public ReportRunTest {
protected:
    // Runs `dornave-cli --db … report ARGS` in the working directory; the database is closed
    // meanwhile, as another program would find it.
    CliRun Cli(const QStringList& args) {
        db.close();
        const CliRun run = dornave::testing::RunCli(
            work, QStringList{"--db", path(), "report"} + args, store::testing::kPassword);
        // Reopened at once, because the tests go on to query db through PeriodLog and Dump.
        db.open(path(), store::testing::kPassword);
        return run;
    }
};

} // namespace

TEST_F(CmdReportTest, QuarterlyRunPrintsEveryMessageAndWritesTheFiles) {
    AddThirdQuarter(db);

    const CliRun run = Cli({"--year", "2023", "--quarter", "3", "--dest", dest});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The question about cover letters is printed like any other message and the run finishes
    // without waiting for an answer.
    EXPECT_EQ(run.lines(), QStringList({"Információ: A FLOPPY SIKERESEN ELKÉSZÜLT!",
                                        "Információ: A CSED FLOPPY SIKERESEN ELKÉSZÜLT!",
                                        "Információ: A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!",
                                        "Információ: KÍSÉRŐLEVELET NYOMTAT?"}));
    // Each file must be there twice with the same bytes: in the destination and in the copy kept
    // under ment.
    for (const auto& [name, bytes] : ExpectedThirdQuarterFiles()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(Read(destFile(name)), bytes);
        EXPECT_EQ(Read(mentFile(name)), bytes);
    }
    // An entry reads year/quarter/last number/closed. The run has closed 2023/3 and opened 2023/4,
    // which carries on from number 7.
    EXPECT_EQ(PeriodLog(db, CaseKind::Gyed),
              QStringList({"2023/2/10/1", "2023/3/7/1", "2023/4/7/0"}));
}

TEST_F(CmdReportTest, StoppedRunExitsWithOneAndPrintsTheMessage) {
    AddThirdQuarter(db);
    // This row makes the monthly data count as unfinished, which stops the run.
    AddHavi(db, With(HaviRow("202309"), "FOGL_JELL", "3"), "1");
    const QString before = Dump(db);

    const CliRun run = Cli({"--year", "2023", "--month", "09", "--dest", dest});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(
        run.lines(),
        QStringList{"Nem fejezte be minden tétel rögzítését! Kérem módosítsa a havi adatokat!"});
    // The run must stop before it writes: no file in the destination, and a database equal to the
    // dump taken beforehand.
    EXPECT_TRUE(destFiles().isEmpty());
    EXPECT_EQ(Dump(db), before);
}

TEST_F(CmdReportTest, EmptyQuarterIsClosedOnlyWithCloseEmptyYes) {
    AddThirdQuarter(db);
    // Takes away the CSED records and corrections but leaves the log entry open, so the quarter is
    // empty yet still waits to be closed.
    db.exec("DELETE FROM tgyes_tetelek");
    db.exec("DELETE FROM tgyes_korrekcio");
    // The same folder serves three runs, so --overwrite lets a later one replace files left by an
    // earlier one.
    const QStringList args{"--year", "2023", "--quarter", "3", "--dest", dest, "--overwrite"};
    const QString question = "KÉRDÉS: LEZÁRJAM A NEGYEDÉVET? TÖBBET NEM TUD ERRE RÖGZÍTENI!";

    CliRun run = Cli(args);
    EXPECT_EQ(run.exitCode, 1);
    // The first line is skipped; the comparison starts at the error about the empty quarter.
    // Without the option the question counts as answered with no, as the next run shows.
    EXPECT_EQ(run.lines().mid(1, 2),
              QStringList({"HIBA: A CSED NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE", question}));
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed), QStringList({"2023/2/10/1", "2023/3/42/0"}));

    run = Cli(args + QStringList{"--close-empty", "no"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed), QStringList({"2023/2/10/1", "2023/3/42/0"}));

    run = Cli(args + QStringList{"--close-empty", "yes"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.lines().mid(1, 3),
              QStringList({"HIBA: A CSED NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE", question,
                           "Információ: A CSED NEGYEDÉV LEZÁRVA!"}));
    // Closing sets the flag of 2023/3 and opens 2023/4 with the last number 42 unchanged.
    EXPECT_EQ(PeriodLog(db, CaseKind::Csed),
              QStringList({"2023/2/10/1", "2023/3/42/1", "2023/4/42/0"}));
}

TEST_F(CmdReportTest, LettersOptionWritesTheCoverLettersAsPdf) {
    AddThirdQuarter(db);
    // The folder is not created here; the command has to do that.
    const QString letters = dir.filePath("levelek");

    const CliRun run =
        Cli({"--year", "2023", "--quarter", "3", "--dest", dest, "--letters", letters});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A quarterly run also covers the monthly files, so there are two letters.
    EXPECT_EQ(QDir(letters).entryList(QDir::Files, QDir::Name),
              QStringList({"kisero_havi.pdf", "kisero_negyedeves.pdf"}));
    for (const QString& name : QDir(letters).entryList(QDir::Files))
        EXPECT_TRUE(Read(QDir(letters).filePath(name)).startsWith("%PDF")) << name.toStdString();
}

TEST_F(CmdReportTest, WrongUsageExitsWithTwoAndChangesNothing) {
    AddThirdQuarter(db);
    const QString before = Dump(db);
    // Missing, contradictory, repeated or out-of-range options, a folder that does not exist, and
    // an option without its value. The year after the current one is computed from the clock, so
    // that case stays in the future whenever the test runs.
    const QList<QStringList> cases{
        {"--year", "2023", "--quarter", "3"},
        {"--year", "2023", "--quarter", "3", "--month", "09", "--dest", dest},
        {"--year", QString::number(QDate::currentDate().year() + 1), "--quarter", "1", "--dest",
         dest},
        {"--year", "2010", "--quarter", "1", "--dest", dest},
        {"--year", "2023", "--quarter", "5", "--dest", dest},
        {"--year", "2023", "--month", "13", "--dest", dest},
        {"--year", "2023", "--quarter", "3", "--dest", dest, "--close-empty", "talán"},
        {"--year", "2023", "--quarter", "3", "--dest", dir.filePath("nincs")},
        {"--year", "2023", "--quarter", "3", "--dest", dest, "--year", "2022"},
        {"--year", "2023", "--quarter", "3", "--dest", dest, "--letters"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.lines().isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
    // One comparison after the loop covers all cases, since a change made by any of them would
    // still show here.
    EXPECT_TRUE(destFiles().isEmpty());
    EXPECT_EQ(Dump(db), before);
}
