#include "ui/common/FieldExitRules.h"

#include "ui/common/Focus.h"

#include <QApplication>
#include <QScopedValueRollback>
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

void FieldExitRules::onFocusChanged(QWidget* old, QWidget* now) {
    if (running_ || !old || !now || old->window() != now->window())
        return;
    const auto found = rules_.constFind(old);
    if (found == rules_.cend() || exits_.contains(now) || fieldExits_.contains(old, now))
        return;
    const Rule rule = *found; // the rule may change the rules
    const QScopedValueRollback guard(running_, true);
    if (!rule())
        FocusField(old);
}

} // namespace dornave::ui
