#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class QWidget;

namespace dornave::ui {

// Enter moves the focus to the next field of a window in the order the window declares; where
// the window says so, Shift+Enter moves back. A field can name its next one at the moment Enter
// is pressed (the quarter goes to the serial or straight to the button).
//
// The window sees Enter after the field has handled it (a TAJ pads itself first) and moves the
// focus as a click would, so the field's exit rule runs and may keep the focus.
class EnterNavigator : public QObject {
    Q_OBJECT

public:
    // The field to go to; nothing keeps the focus where it is (the function may have moved it).
    using Next = std::function<QWidget*()>;

    explicit EnterNavigator(QWidget* window);

    // Each field's next one is the first field after it that is enabled and shown.
    void setOrder(QList<QWidget*> fields);
    // Overrides the order for this field's Enter.
    void setNext(QWidget* field, Next next);
    // Shift+Enter goes to the first enabled and shown field before it; otherwise it is Enter.
    void setBackEnabled(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* neighbour(QWidget* field, int step) const;

    QWidget* window_;
    QList<QWidget*> order_;
    QHash<QWidget*, Next> next_;
    bool back_ = false;
};

} // namespace dornave::ui
