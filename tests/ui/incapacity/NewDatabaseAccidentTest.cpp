/*
 * Enters one accident case by keyboard into a newly created database and checks the row that is
 * stored. The fixture saves the employer's data and the first period, which the form needs to
 * open, and then shows the form. The test walks from field to field with enter(), takes the
 * occupation from the look-up window halfway, and ends on the store button. Code for that window
 * is queued on a timer beforehand, because the key press that opens it returns once it is closed.
 */
#include "domain/common/CaseKind.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/PeriodLogRepository.h"
#include "ui/common/DailyBaseEdit.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DigitsEdit.h"
#include "ui/common/EntryPeriod.h"
#include "ui/common/TajEdit.h"
#include "ui/incapacity/IncapacityFields.h"
#include "ui/incapacity/Tbevitel.h"
#include "ui/incapacity/Tfeorok.h"
#include "ui/support/UiTest.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;

namespace {

// A database as the program and `dornave-cli init` create it, with nothing added but the
// employer and the first period: the occupations come from the table it ships with.
class NewDatabaseAccidentTest : public UiTest {
protected:
    void SetUp() override {
        QApplication::setKeyboardInputInterval(0); // each key starts a new search
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
        store::MasterDataRepository(db).save(
            {"12345676123", "0000001234", "12345678123411301", "Kft.", "Cím", 1});
        ASSERT_TRUE(
            store::PeriodLogRepository(db, CaseKind::Incapacity).AppendPeriod("2023", 1, 0));
        // The result is dereferenced at once, so the employer's data and the period have to be
        // stored before this line.
        form.openForNewEntry(*OpenPeriodForEntry(db, CaseKind::Incapacity, nullptr, [] {}));
        form.show();
        ASSERT_TRUE(Activate(&form));
    }
    void TearDown() override {
        // The interval belongs to the whole application; left at 0, it would reach the tests that
        // run afterwards.
        QApplication::setKeyboardInputInterval(keyboardInputInterval);
        UiTest::TearDown();
    }

    using Steps = QList<std::pair<QString, QWidget*>>;
    // Types into the focused field, presses Enter and expects the focus on the next one.
    void enter(const Steps& steps) {
        // A failed assertion in here ends this function, not the test that called it.
        for (const auto& [typed, next] : steps) {
            // The name is taken before Enter, since afterwards the focus is already elsewhere.
            const QString left = Focused()->objectName();
            Type(Focused(), typed);
            PressEnter(Focused());
            ASSERT_TRUE(Activate(&form));
            ASSERT_EQ(Focused(), next) << "after " << left.toStdString();
        }
    }

    // Initialised with the object, that is before SetUp sets the interval to 0.
    const int keyboardInputInterval = QApplication::keyboardInputInterval();
    QTemporaryDir dir;
    store::Database db{"new-database-accident-test"};
    Tbevitel form{db};
    // Refers into the form, so it has to be declared after it.
    IncapacityFields& f = *form.fields();
};

TEST_F(NewDatabaseAccidentTest, AccidentCaseTakesItsFeorCodeFromTheLookUp) {
    ASSERT_EQ(Focused(), static_cast<QWidget*>(f.b5));
    // Each pair holds the text to type and the field that Enter should lead to. Category 4, typed
    // into b10, leads to b9 for the occupation code.
    const Steps start = {{"111111110", f.nev}, {"Nagy Ödön", f.b6}, {"1", f.b7},
                         {"1975", f.b8},       {"1", f.b10},        {"4", f.b9}};
    enter(start);

    bool picked = false;
    QTimer::singleShot(0, [&picked] {
        auto* lookUp = qobject_cast<Tfeorok*>(QApplication::activeModalWidget());
        ASSERT_TRUE(lookUp);
        // An assertion failing in this callback leaves the callback alone; the flag lets the test
        // itself notice that the window did not come.
        picked = true;
        ASSERT_TRUE(Activate(lookUp));
        EXPECT_EQ(lookUp->searchBox()->text(), "511");
        const QAbstractItemModel* rows = lookUp->grid()->model();
        // The two Down keys below need three rows to move through.
        ASSERT_GE(rows->rowCount(), 3);
        for (int row = 0; row < rows->rowCount(); ++row)
            EXPECT_TRUE(rows->index(row, 0).data().toString().startsWith("511"));
        // Two steps down from the first row, 5111, pass 5112 and end on 5113.
        QTest::keyClick(lookUp->grid(), Qt::Key_Down);
        QTest::keyClick(lookUp->grid(), Qt::Key_Down);
        PressEnter(lookUp->grid());
    });
    Type(Focused(), "511");
    PressEnter(Focused());
    ASSERT_TRUE(picked);
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), static_cast<QWidget*>(f.b11));
    EXPECT_EQ(f.b9->text(), "5113");
    EXPECT_EQ(f.feorName->text(), "Bolti eladó");

    // The empty text leaves b17 with the value the form worked out from the dates.
    const Steps rest = {{"20230301", f.b12},
                        {"20230310", f.b17},
                        {"", f.b19},
                        {"1", f.b20},
                        {"1", f.b23},
                        {"1", f.b24},
                        {"2", f.b25},
                        {"8000", f.b26},
                        {"80000", form.findChild<QPushButton*>("rogzit")}};
    enter(rest);
    boxes.answer(MessageBox::Answer::No); // no next record
    PressEnter(Focused());
    EXPECT_FALSE(form.isVisible());

    const QList<store::Row> stored = store::CaseRepository(db, CaseKind::Incapacity).all();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].value("ker_kat").toString(), "4");
    EXPECT_EQ(stored[0].value("feor_kod").toString(), "5113");
    // 1 to 10 March counted with both ends makes 10 days, though nobody typed that number.
    EXPECT_EQ(stored[0].value("baleseti").toInt(), 10);
}

} // namespace
