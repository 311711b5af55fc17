#pragma once

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace dornave::ui::test {

// The screen every window must be readable on at its default size.
inline constexpr QSize kSmallScreen{1024, 768};

// A field shows this many digits at least: a date "2023.10.18", a daily base "  4900,00", a
// nine-digit amount. A longer free text (a name) may scroll beyond that.
inline constexpr int kReadableChars = 10;

// The width a line edit needs to show its longest content whole: its text, or as many digits as
// it takes (up to kReadableChars), or the mask it shows empty.
inline int NeededWidth(const QLineEdit& edit) {
    const QFontMetrics metrics = edit.fontMetrics();
    const int chars = std::min(edit.maxLength(), kReadableChars);
    int content = metrics.horizontalAdvance(QString(chars, u'0'));
    content = std::max(content, metrics.horizontalAdvance(edit.displayText()));
    // What the edit spends besides its text: frame, margins, cursor.
    const int chrome = edit.QLineEdit::sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
    return content + chrome + 1;
}

// A closed list shows its items whole up to twice that: a longer description may be cut, its
// number and first words stay readable.
inline constexpr int kReadableItemChars = 2 * kReadableChars;

inline int NeededWidth(const QComboBox& list) {
    QComboBox probe;
    probe.setFont(list.font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int i = 0; i < list.count(); ++i)
        probe.addItem(list.itemText(i).left(kReadableItemChars));
    return probe.sizeHint().width();
}

// The fields of the window's shown page that are narrower than their content needs, as
// "name: width < need", and the window itself when it is larger than the small screen.
inline QStringList NarrowFieldsOfShownPage(QWidget& window) {
    QStringList found;
    const auto describe = [&found](const QWidget& field, int needed) {
        if (field.width() < needed)
            found << QStringLiteral("%1/%2 (%3): %4 < %5 px")
                         .arg(field.window()->objectName(), field.objectName(),
                              field.accessibleName())
                         .arg(field.width())
                         .arg(needed);
    };
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isVisibleTo(&window) && !qobject_cast<QComboBox*>(edit->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            describe(*edit, NeededWidth(*edit));
    // A spin box knows the room its longest value takes.
    for (const QAbstractSpinBox* spin : window.findChildren<QAbstractSpinBox*>())
        if (spin->isVisibleTo(&window))
            describe(*spin, spin->minimumSizeHint().width());
    for (const QComboBox* list : window.findChildren<QComboBox*>())
        if (list->isVisibleTo(&window))
            describe(*list, NeededWidth(*list));
    return found;
}

// The same over every page of every stack and tab of the window, each shown in turn.
inline QStringList NarrowFields(QWidget& window) {
    QStringList found;
    if (window.width() > kSmallScreen.width() || window.height() > kSmallScreen.height())
        found << QStringLiteral("%1: %2x%3 is larger than the screen")
                     .arg(window.objectName())
                     .arg(window.width())
                     .arg(window.height());
    found << NarrowFieldsOfShownPage(window);
    for (QStackedWidget* stack : window.findChildren<QStackedWidget*>()) {
        if (!stack->isVisibleTo(&window))
            continue;
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            if (i == shown)
                continue;
            stack->setCurrentIndex(i);
            // A page that was never shown has no geometry until the stack lays it out.
            stack->layout()->setGeometry(stack->contentsRect());
            if (QLayout* page = stack->currentWidget()->layout())
                page->activate();
            found << NarrowFieldsOfShownPage(window);
        }
        stack->setCurrentIndex(shown);
    }
    found.removeDuplicates();
    return found;
}

} // namespace dornave::ui::test
