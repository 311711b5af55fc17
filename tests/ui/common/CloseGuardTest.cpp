/*
 * Checks that a guarded dialog closes through its own button, after a question, and refuses other
 * ways with a message. Answers are queued before each attempt, and the texts shown are compared in
 * order at the end.
 */
#include "SampleForm.h"

#include <QTimer>

using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

const QString Refusal = QStringLiteral("Információ|Csak nyomógombbal lehet bezárni az ablakot!");
const QString Question =
    QStringLiteral("Információ|Ha kilép, a mostani adatok elvesznek! Biztos benne?");

class CloseGuardTest : public SampleFormTest {};

TEST_F(CloseGuardTest, OtherClosesAreRefusedWithTheMessage) {
    boxes.answer(MessageBox::Answer::Ok);
    EXPECT_FALSE(form.close()); // the title bar's button, Alt+F4
    EXPECT_TRUE(form.isVisible());

    ASSERT_TRUE(Activate(&form));
    boxes.answer(MessageBox::Answer::Ok);
    // Escape reaches a QDialog as reject() and not as close(), so it is a second route to guard.
    QTest::keyClick(Focused(), Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(shownTexts(), (QStringList{Refusal, Refusal}));
}

TEST_F(CloseGuardTest, OwnButtonClosesAndTheGuardHoldsAgainAfterwards) {
    boxes.answer(MessageBox::Answer::No);
    form.bezar->click();
    EXPECT_TRUE(form.isVisible());

    boxes.answer(MessageBox::Answer::Yes);
    form.bezar->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    // Shown again to prove that the permission given by Yes held for one closing only.
    form.show();
    ASSERT_TRUE(Activate(&form));
    boxes.answer(MessageBox::Answer::Ok);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(shownTexts(), (QStringList{Question, Question, Refusal}));
}

TEST_F(CloseGuardTest, ModalRunEndsThroughTheOwnButton) {
    form.hide();
    boxes.answer(MessageBox::Answer::Yes);
    // Fires once the event loop started by exec() runs; a direct click would come before the modal
    // run.
    QTimer::singleShot(0, form.bezar, &QPushButton::click);
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_EQ(shownTexts(), QStringList{Question});
}

} // namespace
