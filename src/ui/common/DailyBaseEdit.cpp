#include "ui/common/DailyBaseEdit.h"

#include <QKeyEvent>

namespace dornave::ui {

namespace {

const QLatin1Char Comma(',');
const QLatin1Char Point('.');

} // namespace

DailyBaseEdit::DailyBaseEdit(QWidget* parent) : QLineEdit(Zero, parent) {
    setMaxLength(9);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<QString> DailyBaseEdit::normalised(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty())
        return Zero;
    if ((!t.contains(Comma) && t.size() >= 7) || t.contains(Point))
        return std::nullopt;
    if (t.startsWith(Comma)) // ",5" is half a forint
        t.prepend(QLatin1Char('0'));
    const std::optional<domain::Filler> value = domain::ParseDailyBase(t.toStdString());
    if (!value)
        return std::nullopt;
    const std::optional<std::string> stored = domain::FormatDailyBase(*value);
    if (!stored)
        return std::nullopt;
    return QString::fromStdString(*stored).replace(Point, Comma);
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
        const bool digit = typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9';
        const bool firstComma = typed == Comma && !text().contains(Comma);
        if (!digit && !firstComma)
            return true;
    }
    const qsizetype comma = text().indexOf(Comma);
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    return comma >= 0 && text().size() - comma - 1 >= 2 && caret > comma;
}

} // namespace dornave::ui
