/*
 * Converts between the masked text and QDate; the domain functions decide whether a text is a
 * date, and QDate is built only from one they call valid.
 */
#include "ui/common/DateEdit.h"

namespace dornave::ui {

namespace {

const QString Format = QStringLiteral("yyyy.MM.dd");

} // namespace

DateRead ReadDateField(const QString& text) {
    const std::string typed = ToStdString(text);
    const domain::DateState state = domain::StateOf(typed);
    if (state != domain::DateState::Valid)
        return {state, {}};
    const domain::Date date = *domain::ReadDate(typed);
    return {state, QDate(static_cast<int>(date.year()),
                         static_cast<int>(static_cast<unsigned>(date.month())),
                         static_cast<int>(static_cast<unsigned>(date.day())))};
}

DateEdit::DateEdit(QWidget* parent) : FittedEdit(parent) {
    setInputMask(QStringLiteral("9999.99.99;_"));
}

QString DateEdit::dateText() const {
    // displayText() keeps an untyped place as "_", whereas text() would drop it and shorten the
    // ten characters.
    return displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

void DateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(Format) : EmptyText);
}

} // namespace dornave::ui
