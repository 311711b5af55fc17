#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace dornave::ui {

// Every control carries its system name (`b5`, `metaj`) as objectName and the text of its label
// as accessible name, so that tests and screen readers find it by either.
void Name(QWidget* control, const QString& systemName, const QString& label);

// The same with the label widget itself, which also becomes the control's buddy.
void Name(QWidget* control, const QString& systemName, QLabel* label);

// For windows laid out in Designer: every buddy without an accessible name takes its label's text.
void NameFromBuddies(QWidget* window);

} // namespace dornave::ui
