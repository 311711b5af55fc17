#pragma once

#include "domain/common/DateText.h"
#include "store/QtText.h"
#include "ui/common/FittedEdit.h"

#include <QDate>

namespace dornave::ui {

// A date as the user types it: "yyyy.mm.dd", blanks where nothing is typed yet.
struct DateRead {
    using State = domain::DateState;
    State state;
    QDate date; // valid only in the state Valid
};

// Reads a ten-character date text ("2024.02.29", "    .  .  ") as domain::StateOf does.
DateRead ReadDateField(const QString& text);

// The masked date editor: "____.__.__" on screen, "    .  .  " as text when empty.
class DateEdit : public FittedEdit {
    Q_OBJECT

public:
    inline static const QString EmptyText = ToQString(domain::kEmptyDateText);

    explicit DateEdit(QWidget* parent = nullptr);

    // The ten characters with blanks as spaces, as rules compare them ("2024.02.29").
    QString dateText() const;
    DateRead read() const { return ReadDateField(dateText()); }
    // A null or invalid date gives the empty field.
    void setDate(const QDate& date);
};

} // namespace dornave::ui
