/*
 * Limits input to a digit range through a validator that can be exchanged at any time.
 */
#include "ui/common/DigitsEdit.h"

#include <QRegularExpressionValidator>

namespace dornave::ui {

DigitsEdit::DigitsEdit(QWidget* parent) : FittedEdit(parent) {
    setDigitRange('0', '9');
}

void DigitsEdit::setDigitRange(char first, char last) {
    const QRegularExpression digits(QStringLiteral("[%1-%2]*").arg(first).arg(last));
    // setValidator() does not delete the previous validator, which would otherwise stay until the
    // field is destroyed.
    delete validator();
    setValidator(new QRegularExpressionValidator(digits, this));
}

} // namespace dornave::ui
