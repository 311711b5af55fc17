/*
 * Edits a nine-digit number under an input mask and converts between the masked text and nine
 * plain positions. The checks and the padding work on those positions.
 */
#include "ui/common/TajEdit.h"

#include "domain/common/Taj.h"

#include <QKeyEvent>

namespace dornave::ui {

namespace {

const QLatin1Char Blank(' ');

} // namespace

TajEdit::TajEdit(QWidget* parent) : FittedEdit(parent) {
    setInputMask(QStringLiteral("999-999-999;_"));
}

QString TajEdit::taj() const {
    // text() would drop the blanks and lose the positions; displayText() keeps them as "_".
    QString digits = displayText().remove(QLatin1Char('-'));
    return digits.replace(QLatin1Char('_'), Blank);
}

void TajEdit::setTaj(const QString& digits) {
    // Shorter input is filled with blanks on the right, longer input is cut to nine.
    const QString nine = digits.leftJustified(9, Blank, true);
    setText(nine.left(3) + u'-' + nine.mid(3, 3) + u'-' + nine.mid(6));
}

bool TajEdit::isBlank() const {
    return taj().trimmed().isEmpty();
}

bool TajEdit::isComplete() const {
    return !taj().contains(Blank);
}

bool TajEdit::isValid() const {
    return domain::IsAcceptedTaj(taj().toStdString());
}

void TajEdit::padWithZeros() {
    // Gaps are closed before padding: "12 4" becomes "000000124".
    const QString digits = taj().remove(Blank);
    if (!digits.isEmpty() && digits.size() < 9)
        setTaj(digits.rightJustified(9, QLatin1Char('0')));
}

void TajEdit::keyPressEvent(QKeyEvent* event) {
    // QLineEdit emits returnPressed for acceptable input, which this mask grants once all nine
    // digits are there, so padding comes first.
    if (padOnEnter_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        padWithZeros();
    QLineEdit::keyPressEvent(event);
}

} // namespace dornave::ui
