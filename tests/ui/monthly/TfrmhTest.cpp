/*
 * Types into the window that asks for the year and month of a printed form, as a user would with
 * the keyboard. The current date is fixed and the preview replaced by a counter, so the outcome
 * depends on neither the real date nor a dialog. Answers to message boxes are queued before the
 * step that raises them.
 */
#include "ui/monthly/MonthlyUiTest.h"

#include "print/BandedReport.h"
#include "ui/monthly/Tfrmh.h"

#include <QLineEdit>

using namespace dornave;
using namespace dornave::ui::test;
using dornave::ui::MessageBox;

class Tfrmh : public MonthlyUiTest {
protected:
    void SetUp() override {
        MonthlyUiTest::SetUp();
        window.setToday(QDate(2026, 12, 16));
        window.setPreview([this](const print::BandedReport&, QWidget*) { ++previews; });
        window.show();
        ASSERT_TRUE(Activate(&window));
    }
    QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(QLatin1String(name)); }
    void enter(const QString& text) {
        Type(Focused(), text);
        PressEnter(Focused());
        ASSERT_TRUE(Activate(&window));
    }

    // The fixture hides the window class of the same name, so the ui:: qualifier is needed here.
    ui::Tfrmh window{db};
    int previews = 0;
};

TEST_F(Tfrmh, TheMonthOfThePrintedForm) {
    ASSERT_EQ(Focused(), edit("ev"));
    boxes.answer(MessageBox::Answer::Ok);
    enter("2007");
    edit("ev")->clear();
    enter("2026");
    boxes.answer(MessageBox::Answer::Ok);
    enter("13");
    EXPECT_EQ(Focused(), edit("ho"));
    edit("ho")->clear();
    enter("7");
    EXPECT_EQ(edit("ho")->text(), "07");
    EXPECT_EQ(shownTexts(), (QStringList{"|Ez az év nem választható!", "|Nem megfelelő hónap!"}));
    PressEnter(Focused()); // "Tovább"
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(edit("ev")->text(), "");
}

TEST_F(Tfrmh, MonthZeroPrintsAnEmptyForm) {
    // Unlike 13, month 00 passes without a message box, so no answer is queued.
    enter("2020");
    enter("00");
    EXPECT_EQ(edit("ho")->text(), "00");
    PressEnter(Focused());
    EXPECT_EQ(previews, 1);
}
