/*
 * Marks a field by painting its palette and later reads the mark back from the same palette, so no
 * separate state is stored.
 */
#include "ui/common/FieldColours.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>

namespace dornave::ui {

namespace {

const QColor LightGreen(0x90, 0xEE, 0x90);
const QColor Yellow(0xFF, 0xFF, 0x00);

void Paint(QWidget* field, const QColor& colour) {
    // Starting from the field's own palette keeps its other colours.
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    // A closed list is drawn as a button.
    if (qobject_cast<QComboBox*>(field))
        palette.setColor(QPalette::Button, colour);
    field->setPalette(palette);
}

} // namespace

void FieldColours::markAccepted(QWidget* field) {
    Paint(field, LightGreen);
}

void FieldColours::markFaulty(QWidget* field) {
    Paint(field, Yellow);
}

void FieldColours::clear(QWidget* field) {
    // A default palette sets no role, so the field inherits its colours again; other palette
    // changes made on it go too.
    field->setPalette(QPalette());
}

FieldColours::Colour FieldColours::of(const QWidget* field) {
    const QColor base = field->palette().color(QPalette::Base);
    if (base == LightGreen)
        return Colour::Accepted;
    if (base == Yellow)
        return Colour::Faulty;
    return Colour::None;
}

} // namespace dornave::ui
