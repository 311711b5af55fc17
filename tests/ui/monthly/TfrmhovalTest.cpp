/*
 * Tests the window in which year, month and category are chosen before the monthly form opens.
 * Year and month are checked as they are left, and the button that goes on checks the whole choice
 * again and looks the row up: a new entry needs a month and category without a row, a modification
 * needs one that is stored. Only then does the entry form open, modally, so its steps must be
 * handed to the modal driver beforehand. The current date is fixed in December 2026.
 */
#include "ui/monthly/MonthlyUiTest.h"

#include "ui/common/DigitsEdit.h"
#include "ui/monthly/Tfrmhoval.h"

#include <QComboBox>

using namespace dornave;
using namespace dornave::ui::test;
using dornave::ui::MessageBox;

namespace {

const QString kYearRefused = "|Ez az év nem választható!";
const QString kMonthRefused = "|Nem megfelelő hónap!";

} // namespace

class Tfrmhoval : public MonthlyUiTest {
protected:
    void SetUp() override {
        MonthlyUiTest::SetUp();
        selection.setToday(QDate(2026, 12, 16));
    }

    // "0" asks for a new entry and "1" for a modification. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void open(const char* tipus) {
        selection.setTipus(tipus);
        selection.show();
        ASSERT_TRUE(Activate(&selection));
        ASSERT_EQ(Focused(), field("ev"));
    }
    QWidget* field(const char* name) {
        auto* found = selection.findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return qobject_cast<QLineEdit*>(field(name)); }
    // Types into the focused field and presses Enter; after a refusal the window is activated
    // again.
    void enter(const char* name, const QString& text) {
        ASSERT_EQ(Focused(), field(name)) << "typing into " << name;
        // The category list is zero-based while categories start at 1, so "2" selects index 1.
        if (auto* list = qobject_cast<QComboBox*>(Focused()))
            list->setCurrentIndex(text.toInt() - 1);
        else
            Type(Focused(), text);
        PressEnter(Focused());
        ASSERT_TRUE(Activate(&selection));
    }
    // Year, month and category, then "Tovább".
    void choose(const QString& year, const QString& month, const QString& category) {
        enter("ev", year);
        enter("ho", month);
        enter("cbjogv", category);
        ASSERT_EQ(Focused(), field("Button1"));
        PressEnter(Focused());
    }

    ui::Tfrmhoval selection{db};
    ModalDriver modals;
};

TEST_F(Tfrmhoval, YearsUpToTheCurrentOneAndMonthsThatHaveBegun) {
    open("0");
    // 2007 is too early, 2027 lies after the fixed current year, and 208 is no full year.
    for (const char* refused : {"2007", "2027", "208"}) {
        boxes.answer(MessageBox::Answer::Ok);
        enter("ev", refused);
        EXPECT_EQ(Focused(), field("ev")) << refused;
        edit("ev")->clear();
    }
    enter("ev", "2026");
    EXPECT_EQ(Focused(), field("ho"));
    // In December 2026 all twelve months of the year have begun, so only numbers that are no month
    // are left to refuse.
    for (const char* refused : {"00", "13"}) {
        boxes.answer(MessageBox::Answer::Ok);
        enter("ho", refused);
        EXPECT_EQ(Focused(), field("ho")) << refused;
        edit("ho")->clear();
    }
    EXPECT_EQ(shownTexts(), (QStringList{kYearRefused, kYearRefused, kYearRefused, kMonthRefused,
                                         kMonthRefused}));
    enter("ho", "7");
    EXPECT_EQ(edit("ho")->text(), "07");
    EXPECT_EQ(Focused(), field("cbjogv"));
}

TEST_F(Tfrmhoval, AnEmptyMonthIsRefusedEvenOnTheWayToCancel) {
    open("0");
    enter("ev", "2023");
    // The click takes the focus from the empty month, and the refusal comes before the cancelling,
    // which is then lost.
    boxes.answer(MessageBox::Answer::Ok);
    QTest::mouseClick(field("Button2"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{kMonthRefused});
    ASSERT_TRUE(Activate(&selection));
    EXPECT_TRUE(selection.isVisible());
    EXPECT_EQ(Focused(), field("ho"));
    // A month out of range does not keep the user from "Mégse".
    Type(Focused(), "13");
    QTest::mouseClick(field("Button2"), Qt::LeftButton);
    EXPECT_FALSE(selection.isVisible());
    EXPECT_EQ(edit("ev")->text(), "");
}

TEST_F(Tfrmhoval, TheRowMustBeNewForAnEntryAndStoredForAModification) {
    storeRow("202005", "1", {{"STAT_155", "4"}});
    open("0");
    boxes.answer(MessageBox::Answer::Ok);
    choose("2020", "5", "1");
    EXPECT_EQ(shownTexts(),
              QStringList{"|Erre a hónapra már van rögzítve. Használja a módosítást!"});
    EXPECT_TRUE(selection.isVisible());
    EXPECT_EQ(modals.seen(), QStringList{});
    selection.close();

    open("1");
    boxes.clearShown();
    boxes.answer(MessageBox::Answer::Ok);
    // The category is part of the key: 202005 is stored for "1", yet counts as missing for "2".
    choose("2020", "5", "2");
    EXPECT_EQ(shownTexts(),
              QStringList{"|Erre a hónapra még nem volt rögzítve. Használja a felvitelt!"});
    // "Tovább" wants all three, and no month to come.
    boxes.clearShown();
    edit("ho")->clear();
    boxes.answer(MessageBox::Answer::Ok);
    PressEnter(field("Button1"));
    // setText fills the fields without leaving them, so the year 2027 passes unchecked until the
    // button tests the whole month against today.
    edit("ho")->setText("05");
    edit("ev")->setText("2027");
    boxes.answer(MessageBox::Answer::Ok);
    PressEnter(field("Button1"));
    EXPECT_EQ(shownTexts(), (QStringList{"|Nincs minden adat kitöltve!", kMonthRefused}));
    EXPECT_EQ(modals.seen(), QStringList{});
}

// The whole road: the month chosen, the entry form typed, the row stored, both windows closed.
TEST_F(Tfrmhoval, ANewMonthThroughTheEntryForm) {
    // A row of the same month in category "1" must not block the entry for "2".
    storeRow("202005", "1", {{"STAT_155", "4"}});
    // Set up before the choice, because choosing opens the entry form modally and does not return
    // until it is closed.
    modals.expect<ui::Tfrmhavi>([this](ui::Tfrmhavi& entry) {
        ASSERT_TRUE(Activate(&entry));
        auto* lblho = entry.findChild<QLabel*>("lblho");
        EXPECT_EQ(lblho->text(), "202005");
        EXPECT_EQ(entry.findChild<QLabel*>("lbljogvnev")->text(), "Vállalkozó");
        EXPECT_EQ(entry.findChild<QLabel*>("lblksh")->text(), "12345678123411301");
        EXPECT_EQ(entry.findChild<QLabel*>("lblmod")->text(), "Új felvitel");
        Type(Focused(), "7");
        PressEnter(Focused());
        entry.findChild<QPushButton*>("btnment")->click();
    });
    open("0");
    choose("2020", "05", "2");
    EXPECT_EQ(modals.seen(), QStringList{"Tfrmhavi"});
    EXPECT_FALSE(selection.isVisible());
    EXPECT_EQ(stored("202005", "2", "STAT_155"), "7");
    EXPECT_EQ(stored("202005", "2", "ELL"), "0");
}
