#pragma once

#include "ui/common/MessageBoxScript.h"
#include "ui/common/ProgramConventions.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace dornave::ui::test {

// A window test answers its message boxes in advance: a box nobody expected fails the test and
// is closed, and an answer queued but never asked for fails it too.
class UiTest : public ::testing::Test {
protected:
    // The windows behave as in the program.
    UiTest() { InstallProgramConventions(); }

    void TearDown() override {
        EXPECT_EQ(boxes.pendingAnswers(), 0) << "answers queued for boxes that never came";
    }

    // The caption and text of every box shown, in order.
    QStringList shownTexts() const {
        QStringList texts;
        for (const MessageBox::Shown& shown : boxes.shown())
            texts.append(shown.caption + u'|' + shown.text);
        return texts;
    }

    MessageBoxScript boxes{[](const QString& problem) { ADD_FAILURE() << qPrintable(problem); }};
};

// Offscreen a window gets key focus only while active, and it is not activated again after a
// message box closes: call this after every box.
[[nodiscard]] inline bool Activate(QWidget* window) {
    window->activateWindow();
    // A dialog counts as active while its parent is; the widgets follow only once the activation
    // itself has arrived.
    return QTest::qWaitForWindowActive(window) &&
           QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

inline QWidget* Focused() {
    return QApplication::focusWidget();
}

// Types into the widget; accented letters go as plain text (QTest::keyClick cannot map them).
inline void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void PressEnter(QWidget* widget, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, Qt::Key_Return, modifiers);
}

} // namespace dornave::ui::test
