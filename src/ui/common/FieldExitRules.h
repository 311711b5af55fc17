#pragma once

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

class QAbstractButton;
class QWidget;

namespace dornave::ui {

// The rules a window runs when one of its fields loses the focus. A rule answers whether the
// field may be left; a refused field takes the focus back (its text selected). A rule that sends
// the focus elsewhere itself (another page, an earlier field) answers true.
//
// No rule runs when the focus goes to an exit: a control marked for the whole window (its close
// button) or one named for that field alone. Nor does one run when the focus leaves the window
// (a message box, a list's popup, another window), nor for the moves a running rule causes: its
// message boxes, their return of the focus and the refocusing itself.
class FieldExitRules : public QObject {
    Q_OBJECT

public:
    using Rule = std::function<bool()>;

    explicit FieldExitRules(QWidget* window);

    void setRule(QWidget* field, Rule rule);
    void addExit(QWidget* control);
    void addExitFor(QWidget* field, QWidget* control);
    // A click on this button still acts after the field it came from was refused (and the
    // refusal's message shown), while the focus stays on that field.
    void addActingAfterRefusal(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);

    QHash<QWidget*, Rule> rules_;
    QSet<QWidget*> exits_;
    QMultiHash<QWidget*, QWidget*> fieldExits_;
    QSet<QObject*> guardedButtons_;
    QSet<QObject*> actingButtons_;
    bool running_ = false;
};

} // namespace dornave::ui
