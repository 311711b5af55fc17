#include "ui/common/FieldExitRules.h"

#include "ui/common/Focus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace dornave::ui {

FieldExitRules::FieldExitRules(QWidget* window) : QObject(window) {
    connect(qApp, &QApplication::focusChanged, this, &FieldExitRules::onFocusChanged);
}

void FieldExitRules::setRule(QWidget* field, Rule rule) {
    rules_.insert(field, std::move(rule));
}

void FieldExitRules::addExit(QWidget* control) {
    exits_.insert(control);
}

void FieldExitRules::addExitFor(QWidget* field, QWidget* control) {
    fieldExits_.insert(field, control);
}

void FieldExitRules::addActingAfterRefusal(QAbstractButton* button) {
    actingButtons_.insert(button);
}

void FieldExitRules::onFocusChanged(QWidget* old, QWidget* now) {
    if (running_ || !old || !now || old->window() != now->window())
        return;
    const auto found = rules_.constFind(old);
    if (found == rules_.cend() || exits_.contains(now) || fieldExits_.contains(old, now))
        return;
    const Rule rule = *found; // the rule may change the rules
    const QScopedValueRollback guard(running_, true);
    if (rule())
        return;
    FocusField(old);
    // The click that moved the focus to a button is delivered after the refusal: a button the
    // focus was refused to must not act on it.
    if (qobject_cast<QAbstractButton*>(now) && !guardedButtons_.contains(now)) {
        guardedButtons_.insert(now);
        now->installEventFilter(this);
    }
}

bool FieldExitRules::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() != QEvent::MouseButtonPress &&
         event->type() != QEvent::MouseButtonDblClick) ||
        QApplication::focusWidget() == watched)
        return false;
    // The press itself went to the message box's loop; its release is lost.
    if (event->type() == QEvent::MouseButtonPress && actingButtons_.contains(watched))
        QTimer::singleShot(0, static_cast<QAbstractButton*>(watched), &QAbstractButton::click);
    return true;
}

} // namespace dornave::ui
