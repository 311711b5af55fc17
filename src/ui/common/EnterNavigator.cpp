/*
 * Watches the window for Enter presses that its fields have let through, picks a target and hands
 * it to FocusField(). Shift+Enter, where enabled, comes before a field's own next function, and
 * that comes before the declared order.
 */
#include "ui/common/EnterNavigator.h"

#include "ui/common/Focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace dornave::ui {

EnterNavigator::EnterNavigator(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void EnterNavigator::setOrder(QList<QWidget*> fields) {
    order_ = std::move(fields);
}

void EnterNavigator::setNext(QWidget* field, Next next) {
    next_.insert(field, std::move(next));
}

void EnterNavigator::setBackEnabled(bool on) {
    back_ = on;
}

bool EnterNavigator::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QWidget* field = QApplication::focusWidget();
    // Enter on a widget that was not registered, such as a button, keeps its usual effect.
    if (!next_.contains(field) && !order_.contains(field))
        return false;
    QWidget* target = nullptr;
    if (back_ && key->modifiers().testFlag(Qt::ShiftModifier))
        target = neighbour(field, -1);
    else if (next_.contains(field))
        target = next_.value(field)();
    else
        target = neighbour(field, 1);
    if (target)
        FocusField(target);
    // Consumed even without a target, so that Enter does not go on to press a dialog's default
    // button.
    return true;
}

QWidget* EnterNavigator::neighbour(QWidget* field, int step) const {
    // A field known only through setNext() has index -1: forward starts at 0, backward at -2 and
    // finds nothing.
    for (qsizetype i = order_.indexOf(field) + step; i >= 0 && i < order_.size(); i += step) {
        QWidget* candidate = order_.at(i);
        if (candidate->isEnabled() && candidate->isVisibleTo(window_))
            return candidate;
    }
    return nullptr;
}

} // namespace dornave::ui
