/*
 * Restricts a line edit to whole numbers of limited length, using a validator for typed and pasted
 * text and a key filter for the minus.
 */
#include "ui/monthly/CounterEdit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace dornave::ui {

CounterEdit::CounterEdit(int width, QWidget* parent) : QLineEdit(parent) {
    setMaxLength(width);
    setAlignment(Qt::AlignRight);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    // Room for every character and a little margin.
    setFixedWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * (width + 1) + 16);
}

void CounterEdit::keyPressEvent(QKeyEvent* event) {
    // The validator alone would let a minus in before "12", giving "-12"; here it may only begin a
    // new value.
    const bool replacesAll = text().isEmpty() || selectedText() == text();
    if (event->text() == QLatin1String("-") && !replacesAll) {
        event->accept(); // swallowed
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace dornave::ui
