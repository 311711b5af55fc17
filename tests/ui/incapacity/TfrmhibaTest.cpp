/*
 * Checks the list of faulty incapacity records against a real store: what it shows, how a record
 * is mended from it and how it closes. The tests put a record into the case table first and then
 * build Tfrmhiba, whose count, grid and modify button reflect what was found. Mending opens the
 * Tbevitel form from the list, and the saved row is read back from the store to confirm the
 * change.
 */
#include "ui/incapacity/Tfrmhiba.h"

#include "IncapacityUiTest.h"
#include "domain/incapacity/IncapacityTestRecords.h"
#include "store/CaseRepository.h"
#include "store/IncapacityRecords.h"
#include "ui/common/DigitsEdit.h"
#include "ui/incapacity/IncapacityFields.h"
#include "ui/incapacity/IncapacityWindows.h"
#include "ui/incapacity/Tbevitel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;

namespace {

class TfrmhibaTest : public IncapacityUiTest {
protected:
    // A sick-pay case of 2003 that turns passive, stored without passive days.
    void storeFaulty2003() {
        // Starts from a valid sick-pay case and changes just what the fault needs. The key
        // 2003/2/7 is what the tests later look for in the grid, in the form and in the store.
        domain::IncapacityRecord r = domain::testing::SickPayCase();
        r.key.ev = 2003;
        r.key.negyed = 2;
        r.key.sorszam = 7;
        domain::testing::SetSpan(r, "2003.04.01", 20);
        r.hatvan = 20;
        r.akt_passz = 3;
        QVariantMap values = store::IncapacityColumns(r);
        // Must follow the conversion to columns, since it replaces the value derived from the
        // record. The null is what makes the row faulty.
        values.insert("passz_nap", QVariant());
        // Set so that the mending test can show that saving the form leaves this column alone.
        values.insert("floppy", "1");
        cases().append(values);
    }
    store::CaseRepository cases() { return store::CaseRepository(db, CaseKind::Incapacity); }
};

TEST_F(TfrmhibaTest, NoFaultyRecordLeavesNothingToModify) {
    // The unchanged sample case is stored, so the zero count means that a sound record is passed
    // over and not that the table is empty.
    cases().append(store::IncapacityColumns(domain::testing::SickPayCase()));
    Tfrmhiba window(db);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Hibás tételek listája");
    EXPECT_EQ(window.faultyCount(), 0);
    EXPECT_FALSE(window.modositas()->isEnabled());
}

TEST_F(TfrmhibaTest, MendedRecordLeavesTheList) {
    storeFaulty2003();
    Tfrmhiba window(db);
    window.show();
    ASSERT_TRUE(Activate(&window));
    ASSERT_EQ(window.faultyCount(), 1);
    EXPECT_TRUE(window.modositas()->isEnabled());
    const QAbstractItemModel* grid = window.grid()->model();
    EXPECT_EQ(grid->headerData(18, Qt::Horizontal).toString(), "Passz. napok");
    EXPECT_EQ(grid->index(0, 2).data().toString(), "7");
    EXPECT_EQ(grid->index(0, 9).data().toString(), "2003.04.01");

    // Only moving keys reach the grid.
    QTest::keyClick(window.grid(), Qt::Key_Return);
    QTest::keyClick(window.grid(), 'a');
    EXPECT_TRUE(window.isVisible());

    bool mended = false;
    // Registered before the click on the modify button, because that click returns after the form
    // has been closed.
    WhenShown<Tbevitel>(
        [](Tbevitel* form) {
            ASSERT_TRUE(Activate(form));
            EXPECT_EQ(form->windowTitle(), "MÓDOSÍTÁS");
            EXPECT_EQ(form->findChild<QLabel*>("ev")->text(), "2003");
            EXPECT_EQ(form->findChild<QLabel*>("negyed")->text(), "MÁSODIK");
            EXPECT_EQ(form->findChild<QLabel*>("sorszam")->text(), "7");
            IncapacityFields& f = *form->fields();
            // The missing passive days are typed into b27; the 5 entered here is read back as
            // passz_nap below.
            ASSERT_TRUE(f.moveTo(f.b27));
            Type(Focused(), "5");
            QTest::mouseClick(form->findChild<QPushButton*>("rogzit"), Qt::LeftButton);
        },
        mended);
    QTest::mouseClick(window.modositas(), Qt::LeftButton);
    EXPECT_TRUE(mended);
    // The list is refreshed on return from the form, so the mended record is gone and there is
    // nothing left to modify.
    EXPECT_EQ(window.faultyCount(), 0);
    EXPECT_FALSE(window.modositas()->isEnabled());
    const store::Row row = cases().find({2003, 2, 7}).value(0);
    EXPECT_EQ(row.value("passz_nap").toInt(), 5);
    EXPECT_EQ(row.value("floppy").toString(), "1");
}

TEST_F(TfrmhibaTest, CountIsKeptWhenTheWindowCloses) {
    storeFaulty2003();
    bool closed = false;
    WhenShown<Tfrmhiba>(
        [](Tfrmhiba* w) {
            QTest::mouseClick(w->findChild<QPushButton*>("kilepes"), Qt::LeftButton);
        },
        closed);
    // The record is left unmended, and the count of 1 is returned after the window has closed.
    EXPECT_EQ(ShowFaultyIncapacityRecords(db, nullptr), 1);
    EXPECT_TRUE(closed);
}

TEST_F(TfrmhibaTest, TabLeavesTheGridAndEscapeClosesTheWindow) {
    storeFaulty2003();
    Tfrmhiba window(db);
    window.show();
    ASSERT_TRUE(Activate(&window));
    window.grid()->setFocus();
    // The grid must pass Tab on, or keyboard users could not reach the button. Backtab checks the
    // way back.
    QTest::keyClick(window.grid(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), window.modositas());
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    EXPECT_EQ(Focused(), window.grid());
    QTest::keyClick(window.grid(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
