#pragma once

#include "ui/common/MessageBox.h"

#include <QList>

#include <functional>

class QMessageBox;

namespace dornave::ui {

// Answers message boxes in advance, so that a test never waits for a user. While one is alive,
// every box is still shown, then answered with the next queued answer and recorded. A box with
// nothing queued, or whose buttons do not include the queued answer, is closed with its last
// button and reported to the problem handler (a test turns that into a failure).
class MessageBoxScript {
public:
    using ProblemHandler = std::function<void(const QString& problem)>;

    explicit MessageBoxScript(ProblemHandler onProblem);
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    void answer(MessageBox::Answer answer);
    qsizetype pendingAnswers() const { return answers_.size(); }

    const QList<MessageBox::Shown>& shown() const { return shown_; }
    void clearShown() { shown_.clear(); }

private:
    friend class MessageBox;

    static MessageBoxScript* current();
    int play(QMessageBox& box);

    ProblemHandler onProblem_;
    QList<MessageBox::Answer> answers_;
    QList<MessageBox::Shown> shown_;
};

} // namespace dornave::ui
