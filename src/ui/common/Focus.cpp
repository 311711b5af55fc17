/*
 * Moves the focus to fields and attaches click actions to controls through event filters.
 */
#include "ui/common/Focus.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace dornave::ui {

namespace {

class ClickAction : public QObject {
public:
    // The control is the parent, so the filter and its action are deleted with it.
    ClickAction(QWidget* control, std::function<void()> action, Qt::MouseButton button)
        : QObject(control), action_(std::move(action)), button_(button) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == button_)
            action_();
        // The event is passed on, so the control still handles the release itself.
        return false;
    }

private:
    std::function<void()> action_;
    Qt::MouseButton button_;
};

} // namespace

void FocusField(QWidget* field) {
    field->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
}

// Each call adds another filter: calling twice on one control runs both actions per click.
void OnClick(QWidget* control, std::function<void()> action, Qt::MouseButton button) {
    control->installEventFilter(new ClickAction(control, std::move(action), button));
}

void SelectAllOnClick(QLineEdit* edit) {
    OnClick(edit, [edit] { edit->selectAll(); });
}

} // namespace dornave::ui
