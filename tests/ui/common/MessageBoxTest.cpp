/*
 * Checks the captions, button texts and return values of MessageBox with a script standing in for
 * the user. A test queues an answer with script.answer(), shows a box, and then reads from
 * script.shown() what was displayed. A box with no answer, or with one it has no button for, is
 * reported through the callback into problems, so an empty list there means that every box was
 * expected.
 */
#include "ui/common/MessageBox.h"
#include "ui/common/MessageBoxScript.h"

#include <gtest/gtest.h>

using namespace dornave::ui;
using Answer = MessageBox::Answer;
using Buttons = MessageBox::Buttons;
using Caption = MessageBox::Caption;

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // Declared before script, whose callback appends to it, so the list is built first and
    // destroyed last.
    QStringList problems;
    MessageBoxScript script{[this](const QString& problem) { problems.append(problem); }};
};

TEST_F(MessageBoxTest, ShowsTheSystemsCaptions) {
    const struct {
        Caption caption;
        const char* text;
    } cases[] = {
        {Caption::Informacio, "Információ"},
        {Caption::InformacioUpper, "INFORMÁCIÓ"},
        {Caption::Hiba, "HIBA"},
        {Caption::Kerdes, "KÉRDÉS"},
        {Caption::Figyelmeztetes, "Figyelmeztetés"},
        {Caption::None, ""},
    };
    for (const auto& c : cases) {
        // Each box uses up one answer, so a new one is queued on every pass.
        script.answer(Answer::Ok);
        MessageBox::inform(nullptr, c.caption, QStringLiteral("Dátumhiba!"));
        // Stops the test here, as last() must not be called on an empty list.
        ASSERT_FALSE(script.shown().isEmpty());
        EXPECT_EQ(script.shown().last().caption, QString::fromUtf8(c.text));
        EXPECT_EQ(script.shown().last().text, QStringLiteral("Dátumhiba!"));
    }
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(MessageBoxTest, ButtonsReadInHungarian) {
    const struct {
        Buttons buttons;
        Answer answer;
        QStringList texts;
    } cases[] = {
        {Buttons::Ok, Answer::Ok, {QStringLiteral("OK")}},
        {Buttons::YesNo, Answer::No, {QStringLiteral("Igen"), QStringLiteral("Nem")}},
        {Buttons::YesNoCancel,
         Answer::Cancel,
         {QStringLiteral("Igen"), QStringLiteral("Mégse"), QStringLiteral("Nem")}},
    };
    for (const auto& c : cases) {
        script.answer(c.answer);
        MessageBox::show(nullptr, Caption::Kerdes, QStringLiteral("Mehet?"), c.buttons);
        QStringList rendered = script.shown().last().buttons;
        // The order of the buttons depends on the platform's style, so the texts are compared
        // sorted; the expected lists are written in that order, with Mégse between Igen and Nem.
        rendered.sort();
        EXPECT_EQ(rendered, c.texts);
    }
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(MessageBoxTest, ReturnsTheQueuedAnswers) {
    const struct {
        Buttons buttons;
        Answer answer;
    } cases[] = {
        {Buttons::Ok, Answer::Ok},          {Buttons::YesNo, Answer::Yes},
        {Buttons::YesNo, Answer::No},       {Buttons::YesNoCancel, Answer::Cancel},
        {Buttons::YesNoCancel, Answer::No},
    };
    for (const auto& c : cases) {
        script.answer(c.answer);
        EXPECT_EQ(MessageBox::show(nullptr, Caption::Kerdes, QStringLiteral("Mehet?"), c.buttons),
                  c.answer);
    }
    // ask() turns the answer into a bool: Yes gives true and No gives false.
    script.answer(Answer::Yes);
    EXPECT_TRUE(MessageBox::ask(nullptr, Caption::Informacio,
                                QStringLiteral("Következő tétel bevitele mehet?")));
    script.answer(Answer::No);
    EXPECT_FALSE(MessageBox::ask(nullptr, Caption::Informacio,
                                 QStringLiteral("Következő tétel bevitele mehet?")));
    EXPECT_TRUE(problems.isEmpty());
    // Every queued answer was taken by a box, none was left over.
    EXPECT_EQ(script.pendingAnswers(), 0);
}

TEST_F(MessageBoxTest, UnexpectedBoxIsReportedAndClosedWithItsLastButton) {
    // With nothing queued a box closes with its last button: Ok where it is the only one, No for a
    // Yes and No pair.
    EXPECT_EQ(MessageBox::show(nullptr, Caption::Hiba, QStringLiteral("Hiányosak az adatok!")),
              Answer::Ok);
    EXPECT_EQ(MessageBox::show(nullptr, Caption::Kerdes, QStringLiteral("Mehet?"), Buttons::YesNo),
              Answer::No);
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("Hiányosak az adatok!")));

    // An answer the box has no button for.
    script.answer(Answer::Yes);
    EXPECT_EQ(MessageBox::show(nullptr, Caption::Hiba, QStringLiteral("Dátumhiba!")), Answer::Ok);
    EXPECT_EQ(problems.size(), 3);
    // The two unexpected boxes and the one with the unfitting answer are all recorded, besides
    // being reported.
    EXPECT_EQ(script.shown().size(), 3);
}

// A test that forgot to script its boxes ends instead of waiting for a user.
TEST(MessageBoxDeathTest, OffscreenBoxWithoutScriptStopsTheProgram) {
    // The threadsafe style starts the test program anew for the child process instead of going on
    // in a forked copy, which suits a program that may have other threads running. No script
    // object exists in this test, so the box finds nobody to answer it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(MessageBox::inform(nullptr, Caption::Hiba, QStringLiteral("Dátumhiba!")),
                 "without a scripted answer");
}

} // namespace
