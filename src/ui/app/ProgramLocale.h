#pragma once

#include <QString>

namespace dornave::ui {

// The program's own conventions, forced on every activation of the main window: Hungarian
// formats, dates written "yyyy.MM.dd" with "." between the parts.
inline const QString kShortDateFormat = QStringLiteral("yyyy.MM.dd");

void ApplyProgramDateFormat();

// Whether the date conventions in force read "2002.01.01." as a date and write it back as
// "2002.01.01".
bool RegionalDateFormatOk();

inline const QString kRegionalSettingsMessage =
    QStringLiteral("Nincs megfelelően beállítva a területi beállítás. A jó rövid dátum forma: "
                   "\"éééé.hh.nn\"");

} // namespace dornave::ui
