#pragma once

#include "domain/incapacity/IncapacityRecord.h"

#include <QTabWidget>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace dornave::ui {

class DailyBaseEdit;
class DateEdit;
class DigitsEdit;
class ErrorPage;
class TajEdit;

// The pages of the incapacity entry form with every field of a case: "Alap adatok",
// "Táppénzes adatok" and the "HIBA" page. It turns the fields into a record and back, and moves
// the focus across its pages.
class IncapacityFields : public QTabWidget {
    Q_OBJECT

public:
    explicit IncapacityFields(QWidget* parent = nullptr);

    // The case as typed; the period key (ev, negyed, sorszam) is the form's, left empty here.
    domain::IncapacityRecord record() const;
    // LoadRecordIntoForm: every field from a record; the FEOR name is the caller's.
    void load(domain::IncapacityRecord record);
    // The fields whose values differ from `shown` (every field without it) set from the record;
    // the others keep their text, caret and selection.
    void show(const domain::IncapacityRecord& record, const domain::IncapacityRecord* shown);
    // Every field back to its initial text, no list choice, the FEOR and passive-day fields
    // enabled, the "HIBA" page hidden and empty, the first page shown.
    void reset();

    // Shows the field's page and puts the focus on the field. Across pages the field left runs
    // its rule first, while its page is still shown. False when the focus did not get there (a
    // rule refused).
    bool moveTo(QWidget* field);
    // The same for a page: a click on its tab or Ctrl+Tab comes here.
    bool showPage(int index);

    std::optional<int> sex() const;
    std::optional<int> relationshipType() const;
    std::optional<int> category() const;
    std::optional<int> activity() const;
    std::optional<int> sickPayCharacter() const;
    bool categoryIn(std::initializer_list<int> codes) const;
    void setSex(std::optional<int> code);

    // Named as the system names them.
    TajEdit* b5;
    QLineEdit* nev;
    QComboBox* b6;
    DigitsEdit* b7;
    QComboBox* b8;
    QComboBox* b10;
    QLineEdit* b9;
    QLabel* feorName;
    DateEdit* b11;
    DateEdit* b12;
    DigitsEdit* b13;
    DigitsEdit* b14;
    DigitsEdit* b15;
    DigitsEdit* b16;
    DigitsEdit* b17;
    DigitsEdit* b18;
    QLabel* enap;
    QComboBox* b19;
    DigitsEdit* b27;
    QComboBox* b20;
    TajEdit* b21;
    DateEdit* b22;
    DigitsEdit* b23;
    DigitsEdit* b24;
    DailyBaseEdit* b25;
    DigitsEdit* b26;
    ErrorPage* hiba;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildBasicPage();
    QWidget* buildSickPayPage();
};

} // namespace dornave::ui
