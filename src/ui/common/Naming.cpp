/*
 * Gives controls an object name and an accessible name, the latter taken from a text or from a
 * label.
 */
#include "ui/common/Naming.h"

#include <QLabel>

namespace dornave::ui {

namespace {

// The mnemonic marker is not part of what a reader hears.
QString LabelText(const QLabel* label) {
    // A label "&Neme" gives "Neme".
    return QString(label->text()).remove(QLatin1Char('&'));
}

} // namespace

void Name(QWidget* control, const QString& systemName, const QString& label) {
    control->setObjectName(systemName);
    control->setAccessibleName(label);
}

void Name(QWidget* control, const QString& systemName, QLabel* label) {
    label->setBuddy(control);
    Name(control, systemName, LabelText(label));
}

void NameFromBuddies(QWidget* window) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        // A name set earlier is kept; where several labels share a buddy, the first with a text
        // names it.
        if (buddy && buddy->accessibleName().isEmpty())
            buddy->setAccessibleName(LabelText(label));
    }
}

} // namespace dornave::ui
