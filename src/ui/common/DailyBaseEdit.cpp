/*
 * Keeps a daily base as text and converts it on request. Key presses are filtered one by one, but
 * a paste bypasses that filter, so normalised() checks the whole text again, and both normalise()
 * and value() go through it. The stored form differs only in its decimal sign.
 */
#include "ui/common/DailyBaseEdit.h"

#include <QKeyEvent>

namespace dornave::ui {

namespace {

const QLatin1Char Comma(',');
const QLatin1Char Point('.');

} // namespace

DailyBaseEdit::DailyBaseEdit(QWidget* parent) : FittedEdit(Zero, parent) {
    setMaxLength(9);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<QString> DailyBaseEdit::normalised(const QString& text) {
    // Only a paste can bring a point: the key filter lets none through.
    if (text.contains(Point))
        return std::nullopt;
    const std::optional<std::string> shown =
        domain::NormalizeDailyBase(text.trimmed().toStdString());
    if (!shown)
        return std::nullopt;
    return QString::fromStdString(*shown);
}

bool DailyBaseEdit::normalise() {
    const std::optional<QString> t = normalised(text());
    if (t)
        setText(*t);
    return t.has_value();
}

std::optional<domain::Filler> DailyBaseEdit::value() const {
    const std::optional<QString> t = normalised(text());
    if (!t)
        return std::nullopt;
    return domain::ParseDailyBase(t->toStdString());
}

QString DailyBaseEdit::storedText() const {
    // replace() changes the string in place, hence the copy.
    return QString(text()).replace(Comma, Point);
}

void DailyBaseEdit::setStoredText(const QString& stored) {
    setText(QString(stored).replace(Point, Comma));
}

void DailyBaseEdit::keyPressEvent(QKeyEvent* event) {
    if (refuses(event))
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

bool DailyBaseEdit::refuses(const QKeyEvent* event) const {
    const QString typed = event->text();
    if (event->key() != Qt::Key_Backspace) {
        // Enter, the arrows and the shortcuts are not typing.
        if (typed.isEmpty() || !typed.front().isPrint())
            return false;
        // Compared as a range because QChar::isDigit() would also accept the digits of other
        // scripts.
        const bool digit = typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9';
        const bool firstComma = typed == Comma && !text().contains(Comma);
        if (!digit && !firstComma)
            return true;
    }
    // In "     0,00" the comma is at 6 and two decimals follow: with the caret at 9 a digit or
    // backspace is refused, at 6 it passes. A selection counts from its start, so a fully selected
    // text can be overtyped.
    const qsizetype comma = text().indexOf(Comma);
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    return comma >= 0 && text().size() - comma - 1 >= 2 && caret > comma;
}

} // namespace dornave::ui
