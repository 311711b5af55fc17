/*
 * Exercises the record browser, where each case kind has its own page, filter and current record.
 * SetUp gives every kind the same four records, so a change that leaks from one page to another
 * shows up in the position text. The later tests run the window as a picker, where a queued modal
 * handler acts on it while pick() waits, and check that it returns to plain browsing afterwards.
 * The last one covers the order question before a list is previewed.
 */
#include "ui/lists/Tlistazo.h"

#include "print/BandedReport.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "ui/lists/ListPage.h"
#include "ui/lists/Tfrmseg.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/UiTest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using domain::CaseKind;

namespace {

class TlistazoTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db.create(dir.filePath("stat7.db"), "pelmor");
        // The spellings test the name condition: "éva" must match "Éva Nagy" and "ÉVA SZABÓ"
        // whatever the case, but not "Kovács Éva", where it is not at the start.
        const char* names[] = {"Kovács Éva", "Éva Nagy", "O'Brien Mária", "ÉVA SZABÓ"};
        for (int i = 0; i < 4; ++i)
            for (CaseKind kind : domain::kAllCaseKinds)
                store::CaseRepository(db, kind).append({{"ev", i < 2 ? "2023" : "2024"},
                                                        {"negyed", "1"},
                                                        {"sorszam", i + 1},
                                                        {"taj", "123456788"},
                                                        {"nev", QString::fromUtf8(names[i])},
                                                        {"floppy", "1"}});
        window.setClock([] { return QDateTime(QDate(2024, 5, 6), QTime(10, 0)); });
    }

    // Searches inside one page, because the pages use the same object names for their fields.
    template <typename W = QWidget> W* find(CaseKind kind, const char* name) {
        W* w = window.page(kind).findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* button(const char* name) {
        return window.findChild<QPushButton*>(QLatin1String(name));
    }

    QTemporaryDir dir;
    // Declared before the window that is built on it, and after the directory that holds its file,
    // so that destruction runs in the safe order.
    store::Database db{"list-ui-test"};
    Tlistazo window{db};
    ModalDriver modals;
};

} // namespace

TEST_F(TlistazoTest, TheNameConditionNarrowsTheRecordsOfItsPageOnly) {
    window.show();
    ASSERT_TRUE(Activate(&window));
    EXPECT_EQ(window.windowTitle(), "Listázás / Keresés");
    EXPECT_EQ(window.position()->text(), "1/4");

    auto* box = find<QCheckBox>(CaseKind::Incapacity, "cb_nev");
    auto* nev = find<QLineEdit>(CaseKind::Incapacity, "nev");
    // A condition field opens when its box is ticked, and the focus then moves into it, so typing
    // can start at once.
    EXPECT_FALSE(nev->isEnabled());
    box->click();
    ASSERT_TRUE(nev->isEnabled());
    EXPECT_EQ(Focused(), nev);
    Type(nev, "éva");
    // Enter in the field moves on to the filter button; the second Enter, on the button, applies
    // the condition.
    PressEnter(nev);
    auto* szures = find<QPushButton>(CaseKind::Incapacity, "Button8");
    ASSERT_EQ(Focused(), szures);
    PressEnter(szures);
    EXPECT_EQ(window.position()->text(), "1/2");
    EXPECT_EQ(find<QLabel>(CaseKind::Incapacity, "l_nev")->text(), "Éva Nagy");
    button("Button4")->click(); // "Következő"
    EXPECT_EQ(window.position()->text(), "2/2");
    EXPECT_EQ(find<QLabel>(CaseKind::Incapacity, "l_nev")->text(), "ÉVA SZABÓ");
    // At the last record a further step stays where it is instead of wrapping round.
    button("Button4")->click();
    EXPECT_EQ(window.position()->text(), "2/2");

    window.pages()->setCurrentIndex(1); // the CSED page keeps its own table
    EXPECT_EQ(window.position()->text(), "1/4");
    window.pages()->setCurrentIndex(0);
    // Returning finds both the filter and the position as they were left, not a reset page.
    EXPECT_EQ(window.position()->text(), "2/2");
}

TEST_F(TlistazoTest, AnEmptyConditionFieldUnticksItsBox) {
    window.show();
    ASSERT_TRUE(Activate(&window));
    auto* box = find<QCheckBox>(CaseKind::Csed, "cb_ev");
    window.pages()->setCurrentIndex(1);
    box->click();
    // The filter button has a different name here than on the incapacity page, where it is
    // Button8.
    auto* szures = find<QPushButton>(CaseKind::Csed, "Button7");
    // The focus is moved explicitly because click() on a button does not move it, and it is the
    // loss of focus that unticks the box.
    szures->setFocus(); // leaving the empty year
    EXPECT_FALSE(box->isChecked());
    szures->click();
    EXPECT_EQ(window.position()->text(), "1/4");
    // The unticked box adds no condition, so filtering keeps all four records.
    EXPECT_TRUE(window.page(CaseKind::Csed).listFilter().empty());
}

TEST_F(TlistazoTest, TheGridTakesOnlyMovingKeys) {
    window.show();
    ASSERT_TRUE(Activate(&window));
    window.findChild<QCheckBox*>("CheckBox8")->click(); // "Táblázatos forma"
    QTableView* grid = window.page(CaseKind::Incapacity).grid();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->headerData(4, Qt::Horizontal).toString(), "Név");
    grid->setFocus();
    // Three steps reach the last of four records; the fourth checks that the grid stops there.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(window.position()->text(), "4/4");
    QTest::keyClick(grid, Qt::Key_Up);
    // A letter or Space would otherwise start a search or change the selection. The position stays
    // at the 3/4 reached with Up.
    QTest::keyClick(grid, Qt::Key_A);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(window.position()->text(), "3/4");
    QTest::keyClick(grid, Qt::Key_Tab); // no trap: Tab leaves the grid
    EXPECT_NE(Focused(), grid);
    window.pages()->setCurrentIndex(2); // another page shows its record panel
    EXPECT_FALSE(window.findChild<QCheckBox*>("CheckBox8")->isChecked());
}

TEST_F(TlistazoTest, AtemelHandsTheCurrentRecordOverAndClosingOtherwiseNothing) {
    // Must be queued before pick(), which does not return until the window is closed.
    modals.expect<Tlistazo>([this](Tlistazo& w) {
        EXPECT_EQ(w.bezar()->text(), "Átemel");
        EXPECT_EQ(w.pages()->currentIndex(), 0);
        EXPECT_FALSE(w.pages()->isTabEnabled(1)); // incapacity records: the page is locked
        button("Button6")->click();               // "Utolsó"
        w.bezar()->click();
    });
    // The handler went to the last record first, so the result is 2024/1/4 and not the record
    // shown on opening.
    EXPECT_EQ(window.pick(CaseKind::Incapacity),
              (PickedRecord{CaseKind::Incapacity, "2024", "1", 4}));
    // The caption and the page lock belong to one pick and are undone when it ends.
    EXPECT_EQ(window.bezar()->text(), "Bezár");
    EXPECT_TRUE(window.pages()->isTabEnabled(1));

    modals.expect<Tlistazo>([](Tlistazo& w) {
        EXPECT_EQ(w.pages()->currentIndex(), 2);
        EXPECT_TRUE(w.pages()->isTabEnabled(0));
        w.reject();
    });
    // Closing by reject gives no record at all, even though one was on display.
    EXPECT_EQ(window.pick(CaseKind::Gyed), std::nullopt);
}

TEST_F(TlistazoTest, PickingShowsEveryRecordWhateverTheLastFilter) {
    // Applied once without conditions, then again with serial number 3, which leaves one record
    // out of four.
    window.page(CaseKind::Csed).applyFilter();
    auto* box = find<QCheckBox>(CaseKind::Csed, "cb_sorszam");
    box->setChecked(true);
    find<QLineEdit>(CaseKind::Csed, "sorszam")->setText("3");
    window.page(CaseKind::Csed).applyFilter();
    ASSERT_EQ(window.page(CaseKind::Csed).count(), 1);
    modals.expect<Tlistazo>([](Tlistazo& w) {
        // The picker ignores the page's filter and offers all four records, so the first one,
        // 2023/1/1, is handed over.
        EXPECT_EQ(w.currentPage().count(), 4);
        w.bezar()->click();
    });
    EXPECT_EQ(window.pick(CaseKind::Csed), (PickedRecord{CaseKind::Csed, "2023", "1", 1}));
    EXPECT_EQ(window.page(CaseKind::Csed).listFilter().sorszam, 3); // the list keeps its own
}

TEST_F(TlistazoTest, ListazAsksTheOrderThenPreviewsTheList) {
    int previews = 0;
    // Counts the previews in place of showing them.
    window.setPreview([&](const print::BandedReport&) { ++previews; });
    window.show();
    ASSERT_TRUE(Activate(&window));
    modals.expect<Tfrmseg>([](Tfrmseg& order) {
        EXPECT_EQ(order.windowTitle(), "Választó ablak");
        order.choose(domain::lists::ListOrder::Taj);
        order.accept();
    });
    button("Button1")->click();
    EXPECT_EQ(previews, 1);
    // Cancelling the order question stops the list, so the count stays at 1.
    modals.expect<Tfrmseg>([](Tfrmseg& order) { order.reject(); });
    button("Button1")->click();
    EXPECT_EQ(previews, 1);
}
