/*
 * Tests the import window from file choice to stored records, with the file dialog replaced by a
 * function and the message boxes answered in advance. Each case checks both the messages and the
 * record count, so a refused or declined import is shown to store nothing.
 */
#include "ui/lists/Timp.h"

#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "ui/support/UiTest.h"

#include <QPushButton>
#include <QTemporaryDir>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;
using Answer = MessageBox::Answer;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(DORNAVE_TEST_DATA_DIR "/dos/") + QLatin1String(name);
}

class TimpTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
        // A fixed day keeps the outcome independent of when the tests run.
        window.setToday([] { return QDate(2007, 5, 10); });
    }
    void choose(const char* file) {
        // The path is built once and kept inside the function, so it outlives this call.
        window.setChooser([path = Fixture(file)](QWidget*) { return path; });
    }
    int records() { return store::CaseRepository(db, CaseKind::Incapacity).count(); }

    // Order matters: the window is built on the database, and the database file lies in the
    // directory. Members are destroyed in reverse, so the directory goes last.
    QTemporaryDir dir;
    store::Database db{"import-ui-test"};
    Timp window{db};
};

} // namespace

TEST_F(TimpTest, ImportsAfterTheQuestionAndCloses) {
    window.show();
    choose("zart_ceg.txt");
    // Declining leaves the window open, so the same file can be tried again below.
    boxes.answer(Answer::No);
    window.indit()->click();
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(window.isVisible());

    boxes.answer(Answer::Yes);
    window.indit()->click();
    EXPECT_EQ(shownTexts().last(),
              "KÉRDÉS|Valóban importálja " + Fixture("zart_ceg.txt") + " adatait?");
    EXPECT_EQ(records(), 8);
    EXPECT_EQ(store::PeriodLogRepository(db, CaseKind::Incapacity).rowCount(), 4);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(TimpTest, ARefusalIsShownAndTheWindowStaysOpen) {
    window.show();
    window.setChooser([](QWidget*) { return QString(); }); // the dialog was cancelled
    window.indit()->click();
    EXPECT_TRUE(shownTexts().isEmpty());

    choose("wrong_length.txt");
    // Two answers are queued, used in order: Yes for the import question, Ok for the refusal that
    // follows it.
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::Ok);
    window.indit()->click();
    EXPECT_EQ(shownTexts().last(), "INFORMÁCIÓ|Csak 3.0/4.0 verziójú állomány importálható!");
    choose("bad_number.txt");
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::Ok);
    window.indit()->click();
    EXPECT_TRUE(shownTexts().last().startsWith("HIBA|Az import fájl 4. sorának betegszab"));
    EXPECT_EQ(records(), 0);
    EXPECT_TRUE(window.isVisible());
}
