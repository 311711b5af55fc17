/*
 * Filters the window's own events and swallows each close attempt with a message, except while
 * close() holds allowed_ at true.
 */
#include "ui/common/CloseGuard.h"

#include "ui/common/MessageBox.h"

#include <QDialog>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace dornave::ui {

CloseGuard::CloseGuard(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void CloseGuard::close() {
    // The close event arrives inside window_->close(), so the flag is needed only for this scope;
    // afterwards other attempts are refused again.
    const QScopedValueRollback allow(allowed_, true);
    window_->close();
}

bool CloseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || allowed_ || !isCloseAttempt(event))
        return false;
    // A close event starts out accepted, and filtering it alone would still let the window close.
    event->ignore();
    MessageBox::show(window_, MessageBox::Caption::Informacio, Message);
    return true;
}

bool CloseGuard::isCloseAttempt(const QEvent* event) const {
    if (event->type() == QEvent::Close)
        return true;
    // A dialog rejects itself on Escape without a close event.
    return event->type() == QEvent::KeyPress && qobject_cast<const QDialog*>(window_) &&
           static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

} // namespace dornave::ui
