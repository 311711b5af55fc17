/*
 * Moves the focus out of the sample form's fields by Tab, mouse and window changes, and checks
 * when a field's exit rule runs and what a refusal does. The form counts the runs in ran, and the
 * scripted message boxes record what was shown, so a test can tell a rule that passed from one
 * that never ran. Where a rule will show a box, its answer is queued before the step that triggers
 * it, and the form is activated again before the focus is read.
 */
#include "SampleForm.h"

#include "ui/common/Focus.h"

using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

// shownTexts() gives each box as caption|text, so expected values carry both parts.
const QString Kotelezo = QStringLiteral("Információ|A mező kitöltése kötelező");

class FieldExitRulesTest : public SampleFormTest {};

TEST_F(FieldExitRulesTest, TajRuleKeepsTheFocusUntilTheNumberIsValid) {
    // The check digit is the last digit of 3 times the odd places plus 7 times the even ones. For
    // 12345678 that is 3*16 + 7*20 = 188, so 8 passes and 9 does not. Nine zeros satisfy the sum
    // but must still be refused. An incomplete number is refused without a colour.
    struct Case {
        const char* typed;
        bool leaves;
        FieldColours::Colour colour;
    } cases[] = {
        {"12345", false, FieldColours::Colour::None},
        {"123456789", false, FieldColours::Colour::Faulty}, // wrong check digit
        {"000000000", false, FieldColours::Colour::Faulty},
        {"123456788", true, FieldColours::Colour::Accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The rule leaves the colour alone for an incomplete number, so a mark from an earlier
        // pass would otherwise be taken for this one's.
        FieldColours::clear(form.taj);
        FocusField(form.taj);
        Type(form.taj, QString::fromLatin1(c.typed));
        QTest::keyClick(form.taj, Qt::Key_Tab);
        EXPECT_EQ(Focused(), c.leaves ? static_cast<QWidget*>(form.nev) : form.taj);
        EXPECT_EQ(FieldColours::of(form.taj), c.colour);
    }
    // One run for each Tab: putting the focus back into a refused field does not run its rule
    // again.
    EXPECT_EQ(form.ran[form.taj], 4);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(FieldExitRulesTest, RefusedFieldComesBackWithItsTextSelected) {
    FocusField(form.alap);
    Type(form.alap, QStringLiteral("1234567"));
    boxes.answer(MessageBox::Answer::Ok);
    QTest::mouseClick(form.sorsz, Qt::LeftButton);
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.alap);
    // The whole text is selected, so typing replaces the refused value.
    EXPECT_EQ(form.alap->selectedText(), QStringLiteral("1234567"));
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Információ|Hibás szerkezet")});
}

TEST_F(FieldExitRulesTest, LeavingTowardsAnExitRunsNoRule) {
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("12"));
    form.alap->setFocus(Qt::MouseFocusReason); // an exit of the TAJ alone
    EXPECT_EQ(Focused(), form.alap);
    FocusField(form.nem);
    form.bezar->setFocus(Qt::MouseFocusReason); // an exit of every field
    EXPECT_EQ(Focused(), form.bezar);
    EXPECT_EQ(form.ran[form.taj], 0);
    // The list is filled and its rule would have let the focus go, so only the counter shows that
    // it was not run.
    EXPECT_EQ(form.ran[form.nem], 0);

    // The TAJ's exit is not the list's.
    form.nem->setCurrentIndex(-1);
    FocusField(form.nem);
    boxes.answer(MessageBox::Answer::Ok);
    // alap is an exit for the TAJ only, so leaving the list towards it runs the list's rule, which
    // refuses the empty choice.
    form.alap->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(form.ran[form.nem], 1);
    EXPECT_EQ(shownTexts(), QStringList{Kotelezo});
}

TEST_F(FieldExitRulesTest, ClickOnTheCloseButtonSkipsTheRuleAndAsks) {
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("12"));
    // With No the form's handler does not call guard->close(), so the window stays open.
    boxes.answer(MessageBox::Answer::No);
    QTest::mouseClick(form.bezar, Qt::LeftButton);
    EXPECT_EQ(form.ran[form.taj], 0);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral(
                                "Információ|Ha kilép, a mostani adatok elvesznek! Biztos benne?")});
    EXPECT_TRUE(form.isVisible());
}

TEST_F(FieldExitRulesTest, MessageBoxOfARuleRunsNoOtherRule) {
    form.kezd->setText(QStringLiteral("2024.1")); // its own rule would refuse it
    form.nem->setCurrentIndex(-1);
    FocusField(form.nem);
    boxes.answer(MessageBox::Answer::Ok);
    // The click puts the focus into kezd, then the box of nem's rule takes it away. Were kezd's
    // rule to run on that, two fields would claim the focus at once.
    QTest::mouseClick(form.kezd, Qt::LeftButton);
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.nem);
    EXPECT_EQ(form.ran[form.nem], 1);
    EXPECT_EQ(form.ran[form.kezd], 0);
    EXPECT_EQ(shownTexts(), QStringList{Kotelezo});
}

TEST_F(FieldExitRulesTest, DateRuleRefusesOrWarns) {
    // An empty date passes, and seven digits are refused without a message. Month 13 and 29
    // February 2023 are invalid, while 29 February 2024 exists. A date in 2019 only brings a
    // warning and the focus still leaves.
    struct Case {
        const char* typed;
        bool leaves;
        const char* message;
    } cases[] = {
        {"", true, nullptr},
        {"2024021", false, nullptr},
        {"20241345", false, "Dátumhiba!"},
        {"20230229", false, "Dátumhiba!"},
        {"20190501", true, "A dátum kissebb, mint 2020!"},
        {"20240229", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.clearShown();
        form.kezd->clear();
        FocusField(form.kezd);
        Type(form.kezd, QString::fromLatin1(c.typed));
        // An answer queued for a row without a box would be left over for a later one.
        if (c.message)
            boxes.answer(MessageBox::Answer::Ok);
        QTest::keyClick(form.kezd, Qt::Key_Tab);
        ASSERT_TRUE(Activate(&form));
        EXPECT_EQ(Focused(), c.leaves ? static_cast<QWidget*>(form.negyed) : form.kezd);
        QStringList expected;
        if (c.message)
            expected.append(QStringLiteral("Információ|") + QString::fromUtf8(c.message));
        EXPECT_EQ(shownTexts(), expected);
    }
}

TEST_F(FieldExitRulesTest, RefocusingRunsNoRuleOfTheFieldLeftBehind) {
    form.kezd->setText(QStringLiteral("2024.1")); // its own rule would refuse it
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("12"));
    // The TAJ rule refuses without a box, so here it is the return of the focus alone that takes
    // it out of kezd, and kezd's rule must not run for it.
    QTest::mouseClick(form.kezd, Qt::LeftButton);
    EXPECT_EQ(Focused(), form.taj);
    EXPECT_EQ(form.ran[form.taj], 1);
    EXPECT_EQ(form.ran[form.kezd], 0);
}

TEST_F(FieldExitRulesTest, FocusGoingToAnotherWindowRunsNoRule) {
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("12"));
    QWidget other;
    auto* otherField = new QLineEdit(&other);
    other.show();
    ASSERT_TRUE(Activate(&other));
    EXPECT_EQ(Focused(), otherField);
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.taj);

    // A message box that no rule shows.
    boxes.answer(MessageBox::Answer::Ok);
    // The box that comes up takes the focus from a TAJ its rule would refuse, yet the count stays
    // at 0, because the focus did not go to another field.
    form.close();
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.taj);
    EXPECT_EQ(form.ran[form.taj], 0);
}

} // namespace

namespace {

TEST_F(FieldExitRulesTest, ButtonClickedWhileTheFieldRefusesDoesNotAct) {
    int clicks = 0;
    QObject::connect(form.rogzit, &QPushButton::clicked, [&] { ++clicks; });
    FocusField(form.alap);
    Type(form.alap, QStringLiteral("1234567"));
    boxes.answer(MessageBox::Answer::Ok);
    // The press moves the focus and makes alap's rule refuse; the rest of the same click must then
    // not count as a click of the button.
    QTest::mouseClick(form.rogzit, Qt::LeftButton);
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.alap);
    EXPECT_EQ(clicks, 0);

    // Once the field is mended, the same button works at the first click.
    form.alap->selectAll();
    // No answer is queued, since 1425 passes the rule and no box is due.
    Type(form.alap, QStringLiteral("1425"));
    QTest::mouseClick(form.rogzit, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

} // namespace
