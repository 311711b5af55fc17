/*
 * Sends Enter through the sample form and checks where the focus lands: along the declared order,
 * past disabled or hidden fields, back with Shift, or nowhere when an exit rule refuses. The
 * fixture's enter() presses the key in whatever field holds the focus, so every test first places
 * the focus with FocusField and later steps walk on from where the last one ended.
 */
#include "SampleForm.h"

#include "ui/common/Focus.h"

using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

class EnterNavigatorTest : public SampleFormTest {
protected:
    // Presses Enter in the focused field and tells where the focus went.
    QWidget* enter(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressEnter(Focused(), modifiers);
        return Focused();
    }
};

TEST_F(EnterNavigatorTest, EnterWalksTheDeclaredOrder) {
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("123456788"));
    EXPECT_EQ(enter(), form.nev);
    Type(form.nev, QStringLiteral("Kovács Éva"));
    EXPECT_EQ(enter(), form.nem);
    form.nem->setCurrentIndex(1);
    EXPECT_EQ(enter(), form.kezd);
    Type(form.kezd, QStringLiteral("20240229"));
    EXPECT_EQ(enter(), form.negyed);
    // Index 1 is quarter 2, which leads to sorsz; index 0 would jump straight to rogzit.
    form.negyed->setCurrentIndex(1);
    EXPECT_EQ(enter(), form.sorsz);
    EXPECT_EQ(enter(), form.alap);
    Type(form.alap, QStringLiteral("1425"));
    EXPECT_EQ(enter(), form.vissza);
    // Leaving alap ran its exit rule, whose normalise() rewrote the typed 1425 with leading blanks
    // and two decimals.
    EXPECT_EQ(form.alap->text(), QStringLiteral("  1425,00"));
    EXPECT_EQ(enter(), form.rogzit);
    EXPECT_EQ(form.nev->text(), QStringLiteral("Kovács Éva"));
    // QDialog answers an unhandled Enter by clicking its default button, so the form must still be
    // open after all these presses.
    EXPECT_TRUE(form.isVisible());
}

TEST_F(EnterNavigatorTest, FormChoosesTheNextFieldOfTheQuarter) {
    const struct {
        int quarter;
        QWidget* next;
    } cases[] = {{0, form.rogzit}, {1, form.sorsz}, {3, form.sorsz}};
    for (const auto& c : cases) {
        form.negyed->setCurrentIndex(c.quarter);
        FocusField(form.negyed);
        EXPECT_EQ(enter(), c.next) << c.quarter + 1;
    }
}

TEST_F(EnterNavigatorTest, DisabledAndHiddenFieldsAreSkipped) {
    FocusField(form.alap);
    form.vissza->setEnabled(false);
    EXPECT_EQ(enter(), form.rogzit);
    // Enabled again first, so that being hidden is the only reason left to skip it.
    form.vissza->setEnabled(true);
    form.vissza->hide();
    FocusField(form.alap);
    EXPECT_EQ(enter(), form.rogzit);
}

TEST_F(EnterNavigatorTest, TajIsPaddedWithZerosBeforeItIsChecked) {
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("12344"));
    // 000012344 passes the TAJ check: 3*1 + 7*2 + 3*3 + 7*4 = 54, and its last digit 4 matches the
    // final digit of the sum.
    EXPECT_EQ(enter(), form.nev);
    EXPECT_EQ(form.taj->taj(), QStringLiteral("000012344"));

    // Padded to a wrong number: refused and kept.
    FocusField(form.taj);
    Type(form.taj, QStringLiteral("12345"));
    EXPECT_EQ(enter(), form.taj);
    EXPECT_EQ(form.taj->taj(), QStringLiteral("000012345"));
    EXPECT_EQ(FieldColours::of(form.taj), FieldColours::Colour::Faulty);

    // Without padding an incomplete number stays as typed.
    form.taj->setPadOnEnter(false);
    Type(form.taj, QStringLiteral("12344"));
    EXPECT_EQ(enter(), form.taj);
    // Five digits and four blanks: the nine places are kept, and the rule refuses the number as
    // incomplete.
    EXPECT_EQ(form.taj->taj(), QStringLiteral("12344    "));
}

TEST_F(EnterNavigatorTest, ShiftEnterGoesBackWhereTheFormSaysSo) {
    FocusField(form.kezd);
    EXPECT_EQ(enter(Qt::ShiftModifier), form.nem);
    EXPECT_EQ(enter(Qt::ShiftModifier), form.nev);

    // With going back switched off, Shift+Enter acts as a plain Enter, so from nev it moves ahead
    // to nem.
    form.navigator->setBackEnabled(false);
    EXPECT_EQ(enter(Qt::ShiftModifier), form.nem);
}

TEST_F(EnterNavigatorTest, RefusingRuleKeepsTheFocus) {
    form.nem->setCurrentIndex(-1);
    FocusField(form.nem);
    // Queued beforehand, because the box opens while enter() is still running.
    boxes.answer(MessageBox::Answer::Ok);
    enter();
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), form.nem);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Információ|A mező kitöltése kötelező")});
}

} // namespace
