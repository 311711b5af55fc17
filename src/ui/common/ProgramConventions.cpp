/*
 * Installs two application-wide behaviours: an event filter that turns Enter into a click on the
 * focused button, and an accessibility factory that supplies its own interface for combo boxes
 * that are not editable. Both act on widgets made later as well, without any call from their
 * windows.
 */
#include "ui/common/ProgramConventions.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace dornave::ui {

namespace {

class EnterPressesButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application sees the events of every object, including a key passed up
        // to a parent; just the focused widget's own press counts.
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter or
        // Shift+Enter goes on untouched.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Check boxes and radio buttons are abstract buttons too, but keep their own handling of
        // Enter.
        if (!button || !(qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)))
            return false;
        if (button->isEnabled())
            button->click();
        // Consumed for a disabled button as well, so the key does not reach the window.
        return true;
    }
};

// On Linux Qt names a combo box by its current text; a reader then hears "2. Nő" where the
// field is "Neme".
class LabelledComboBox : public QAccessibleWidget {
public:
    explicit LabelledComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        // The chosen item is reported as the value; the name is left to QAccessibleWidget, which
        // uses the accessible name or the buddy label.
        if (t == QAccessible::Value)
            return combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    // Has to agree with child(): the list view is the one child, at index 0.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == combo()->view() ? 0 : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* LabelledComboBoxFactory(const QString& className, QObject* object) {
    // An editable box is named by its text as a line edit is; Qt's own interface serves it.
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType()) {
        auto* combo = static_cast<QComboBox*>(object);
        if (!combo->isEditable())
            return new LabelledComboBox(combo);
    }
    // Null lets the next factory be asked.
    return nullptr;
}

} // namespace

void InstallProgramConventions() {
    // Becomes null when the application object deletes the filter, so a later application object
    // gets a new one.
    static QPointer<QObject> enterKeys;
    if (enterKeys)
        return;
    enterKeys = new EnterPressesButtons(qApp);
    qApp->installEventFilter(enterKeys);
    // The factory installed last is asked first, before Qt's own for QComboBox.
    QAccessible::installFactory(LabelledComboBoxFactory);
}

} // namespace dornave::ui
