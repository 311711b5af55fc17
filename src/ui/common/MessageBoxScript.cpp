/*
 * Plays queued answers into real message boxes. The constructor registers the object in a
 * file-wide pointer, through which MessageBox finds it; each box then takes one answer from the
 * front of the queue, and is recorded before it runs.
 */
#include "ui/common/MessageBoxScript.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

namespace dornave::ui {

namespace {

// Not owned; null while no script is alive.
MessageBoxScript* installed = nullptr;

QMessageBox::StandardButton ButtonOf(MessageBox::Answer answer) {
    switch (answer) {
    case MessageBox::Answer::Ok:
        break;
    case MessageBox::Answer::Yes:
        return QMessageBox::Yes;
    case MessageBox::Answer::No:
        return QMessageBox::No;
    case MessageBox::Answer::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The text a user reads on the button: without its mnemonic marker.
QStringList RenderedTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts.append(QString(button->text()).remove(QLatin1Char('&')));
    return texts;
}

} // namespace

MessageBoxScript::MessageBoxScript(ProblemHandler onProblem) : onProblem_(std::move(onProblem)) {
    // One script at a time: the destructor clears the pointer without restoring an earlier one.
    Q_ASSERT(!installed);
    installed = this;
}

MessageBoxScript::~MessageBoxScript() {
    installed = nullptr;
}

void MessageBoxScript::answer(MessageBox::Answer answer) {
    answers_.append(answer);
}

MessageBoxScript* MessageBoxScript::current() {
    return installed;
}

int MessageBoxScript::play(QMessageBox& box) {
    const MessageBox::Shown shown{box.windowTitle(), box.text(), RenderedTexts(box)};
    shown_.append(shown);
    const QString described =
        QStringLiteral("\"%1\" (caption \"%2\")").arg(shown.text, shown.caption);
    QAbstractButton* button = nullptr;
    if (answers_.isEmpty()) {
        onProblem_(QStringLiteral("Unexpected message box ") + described);
    } else {
        // The answer is used up even when the box lacks that button. A queued Cancel on a Yes/No
        // box is reported, the box closes with No, and the next box gets the next answer.
        button = box.button(ButtonOf(answers_.takeFirst()));
        if (!button)
            onProblem_(QStringLiteral("The queued answer is not a button of ") + described);
    }
    if (!button)
        button = box.escapeButton();
    // Clicked from within the box's own event loop, once it is shown.
    QTimer::singleShot(0, button, &QAbstractButton::click);
    return box.exec();
}

} // namespace dornave::ui
