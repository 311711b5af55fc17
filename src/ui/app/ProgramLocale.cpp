#include "ui/app/ProgramLocale.h"

#include <QDate>
#include <QLocale>

namespace dornave::ui {

void ApplyProgramDateFormat() {
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

bool RegionalDateFormatOk() {
    QString text = QStringLiteral("2002.01.01.");
    // A closing separator is part of how a date may be typed, not of the format.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    const QLocale locale;
    const QDate date = locale.toDate(text, kShortDateFormat);
    const QString back =
        date.isValid() ? locale.toString(date, kShortDateFormat) : QStringLiteral(".");
    return back == QLatin1String("2002.01.01");
}

} // namespace dornave::ui
