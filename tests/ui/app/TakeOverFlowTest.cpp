/*
 * Runs the take-over flow from start to finish against a fresh temporary database, then checks the
 * progress window on its own. A flow test queues its message box answers, calls run with the paths
 * the file dialogs should return, and compares the texts shown with the row counts left behind.
 * The callback given to the flow records the counts at the moment it is called, which pins down
 * the order of the copying steps. Answers must be queued before run, because the whole flow
 * finishes inside that call.
 */
#include "ui/app/TakeOverFlow.h"

#include "store/Database.h"
#include "support/TestData.h"
#include "ui/app/ConversionWindow.h"
#include "ui/support/UiTest.h"

#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using Answer = MessageBox::Answer;

namespace {

const QString kNoFile =
    "|Nem választott ki fájlt a konvertáláshoz, az adatok nem lettek importálva!";
const QString kNoMonthlyFile =
    "|Nem választott ki fájlt a konvertáláshoz, a havi adatok nem lettek importálva!";
const QString kMonthlyQuestion = "INFORMÁCIÓ|Konvertáljam a havi jelentés adatait?";

class TakeOverFlowTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
    }

    int count(const char* table) const {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)).toInt();
    }

    // Runs the flow with the dialog answered from `files` in turn; records what the tables held
    // when the master-data window was opened.
    void run(QStringList files) {
        // The flow lives only for this call. The chooser below holds a reference to the files
        // parameter, which outlives it.
        TakeOverFlow flow(
            db,
            [this] {
                // The counts are taken inside the callback, so "naplo 8, torzs 0, havi 0" means
                // the period rows were in while the monthly rows were still to come. One entry in
                // the list also proves a single call.
                masterDataAt << QStringLiteral("naplo %1, torzs %2, havi %3")
                                    .arg(count("naplo"))
                                    .arg(count("torzs"))
                                    .arg(count("havi"));
                // The result is null when no modal window is open, and the check then passes. It
                // fails only if the conversion window is still the active modal one when the
                // callback runs.
                const QWidget* window = QApplication::activeModalWidget();
                EXPECT_FALSE(window && window->objectName() == "Tkonv_spl");
            },
            nullptr);
        // An empty string stands for a cancelled dialog. Once the list is used up every further
        // dialog is cancelled, and it still counts in dialogs.
        flow.setChooser([&files, this] {
            ++dialogs;
            return files.isEmpty() ? QString() : files.takeFirst();
        });
        flow.run();
    }

    QTemporaryDir dir;
    store::Database db;
    QStringList masterDataAt;
    int dialogs = 0;
};

} // namespace

TEST_F(TakeOverFlowTest, CancelledDialogIsReportedAndTheMonthlyQuestionStillComes) {
    boxes.answer(Answer::Ok);
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::Ok);
    run({});
    EXPECT_EQ(shownTexts(), (QStringList{kNoFile, kMonthlyQuestion, kNoMonthlyFile}));
    EXPECT_EQ(boxes.shown()[1].buttons, (QStringList{"Igen", "Nem"}));
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(masterDataAt.isEmpty());
}

TEST_F(TakeOverFlowTest, PreviousGenerationThenMasterDataThenMonthlyRows) {
    boxes.answer(Answer::Yes);
    // The file is listed twice because the flow asks once for the main copy and again after the
    // monthly question is answered with Yes.
    run({JetFixture("stat6b.mdb"), JetFixture("stat6b.mdb")});
    EXPECT_EQ(shownTexts(), (QStringList{kMonthlyQuestion}));
    EXPECT_EQ(masterDataAt, (QStringList{"naplo 8, torzs 0, havi 0"}));
    EXPECT_EQ(count("tetelek"), 12);
    EXPECT_EQ(count("havi"), 6);
}

TEST_F(TakeOverFlowTest, MonthlyQuestionAnsweredNoCopiesNoMonthlyRows) {
    boxes.answer(Answer::No);
    run({JetFixture("stat6b.mdb")});
    EXPECT_EQ(shownTexts(), (QStringList{kMonthlyQuestion}));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(count("havi"), 0);
}

TEST_F(TakeOverFlowTest, WrongVersionStillLeadsToMasterDataAndMonthlyRows) {
    boxes.answer(Answer::Ok);
    boxes.answer(Answer::Yes);
    run({JetFixture("stat6b-noversion.mdb"), JetFixture("stat6b-noversion.mdb")});
    EXPECT_EQ(shownTexts(),
              (QStringList{"|Az adatbázis verziója nem megfelelő!", kMonthlyQuestion}));
    EXPECT_EQ(masterDataAt, (QStringList{"naplo 0, torzs 0, havi 0"}));
    EXPECT_EQ(count("havi"), 6);
}

TEST_F(TakeOverFlowTest, CurrentGenerationBringsMasterDataAndMonthlyRowsWithoutAQuestion) {
    // One file and no queued answer are enough here: havi already holds 6 rows when the callback
    // runs.
    run({JetFixture("stat7-legacy.mdb")});
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(masterDataAt, (QStringList{"naplo 8, torzs 1, havi 6"}));
}

TEST_F(TakeOverFlowTest, FailureIsShownAndEndsTheFlowWithNothingKept) {
    const struct {
        const char* name;
        QString setup;
        // Compared as a prefix, since the second message goes on after its colon.
        QString expected;
    } cases[] = {
        {"a clash in the last table",
         "CREATE TRIGGER hiba BEFORE INSERT ON gyed_naplo WHEN NEW.ev = '2007' AND NEW.negyed = 4 "
         "BEGIN SELECT RAISE(ABORT, 'ütközés'); END",
         "HIBA|Adatbázis hiba: az adatbázis elutasította a változást: ütközés"},
        {"a file that is no database", {}, "HIBA|A fájl nem Jet 4.0 (Access 2000) adatbázis: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clearShown();
        masterDataAt.clear();
        QString file = JetFixture("stat6b.mdb");
        if (!c.setup.isEmpty()) {
            // The trigger lets the copy proceed until the row for quarter 4 of 2007 reaches
            // gyed_naplo, so the failure comes in the middle of the work.
            db.exec(c.setup);
        } else {
            file = dir.filePath("stat6b.mdb");
            // The QFile is destroyed at the end of this block, which flushes and closes it before
            // the flow reads the file.
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("nem adatbázis\n");
        }
        boxes.answer(Answer::Ok);
        // A second path is on offer but only one message is expected: the failure must end the
        // flow before the monthly question.
        run({file, file});
        ASSERT_EQ(shownTexts().size(), 1);
        EXPECT_TRUE(shownTexts().first().startsWith(c.expected))
            << shownTexts().first().toStdString();
        EXPECT_TRUE(masterDataAt.isEmpty());
        // Rows that went in before the trigger fired must be gone again, so every table is counted
        // and not just the one that failed.
        for (const char* table : {"korrekcio", "tetelek", "naplo", "gyed_naplo", "havi"})
            EXPECT_EQ(count(table), 0) << table;
    }
}

TEST(ConversionWindowTest, ShowsItsTextAndMovesTheBarWithTheCopy) {
    ConversionWindow window;
    EXPECT_FALSE(window.isVisible());
    // The first progress call is what shows the window; constructing it leaves it hidden.
    window.progress(0, 48);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.objectName(), "Tkonv_spl");
    EXPECT_EQ(window.windowTitle(), "Konvertálás");
    const QLabel* text = window.findChild<QLabel*>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "ADATKONVERTÁLÁS FOLYAMATBAN...");
    const QProgressBar* bar = window.findChild<QProgressBar*>("folyamat");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maximum(), 48);
    EXPECT_EQ(bar->value(), 0);
    window.progress(30, 48);
    EXPECT_EQ(bar->value(), 30);
    window.progress(48, 48);
    EXPECT_EQ(bar->value(), 48);
}
