#include "ui/common/DateEdit.h"

namespace dornave::ui {

namespace {

const QString Format = QStringLiteral("yyyy.MM.dd");

} // namespace

DateRead ReadDateField(const QString& text) {
    const QString digits = QString(text).remove(QLatin1Char('.'));
    if (digits.trimmed().isEmpty())
        return {DateRead::State::Empty, {}};
    if (digits.contains(QLatin1Char(' ')) || digits.size() != 8)
        return {DateRead::State::Incomplete, {}};
    const std::optional<domain::Date> date = domain::ReadDate(ToStdString(text));
    if (!date)
        return {DateRead::State::Invalid, {}};
    return {DateRead::State::Valid, QDate(static_cast<int>(date->year()),
                                          static_cast<int>(static_cast<unsigned>(date->month())),
                                          static_cast<int>(static_cast<unsigned>(date->day())))};
}

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("9999.99.99;_"));
}

QString DateEdit::dateText() const {
    return displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

void DateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(Format) : EmptyText);
}

} // namespace dornave::ui
