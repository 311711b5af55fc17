#pragma once

#include "domain/childcare/ChildcareRecord.h"

#include <QHash>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace dornave::ui {

class DailyBaseEdit;
class DateEdit;
class DigitsEdit;
class TajEdit;

// The fields of the childcare entry form with their labels, laid out on its "Alap adatok" page,
// and the record they hold.
class ChildcareFields {
public:
    explicit ChildcareFields(QWidget* page);

    TajEdit* metaj;
    QLineEdit* nev;
    DigitsEdit* estatus;
    QComboBox* cbnem;
    DateEdit* meev;
    QComboBox* cbjogvtip;
    DigitsEdit* ejogvszam;
    DateEdit* megyvd;
    DigitsEdit* extra;
    DigitsEdit* iker;
    TajEdit* megytaj;
    DateEdit* megyszuldat;
    DateEdit* mefolykezd;
    DateEdit* mefolyveg;
    DigitsEdit* eujra;
    QCheckBox* cbvissza;
    DigitsEdit* etip;
    DailyBaseEdit* enapi;
    DailyBaseEdit* enapi2;
    DailyBaseEdit* enapi3;
    DateEdit* munkak;
    DigitsEdit* ebno;
    DigitsEdit* evto;
    DigitsEdit* ebio;

    // Every field in the order Enter goes through them.
    const QList<QWidget*>& inOrder() const { return order_; }
    QWidget* byName(const QString& systemName) const;

    // A field and its label are enabled, or shown, together.
    void setAvailable(QWidget* field, bool enabled);
    void setShown(QWidget* field, bool shown);

    // The start and restart labels of the mode.
    void setModeLabels(domain::childcare::ChildcareKind kind);

    // The values of the fields put into `rec`, whose kind, state and form state stay.
    domain::childcare::ChildcareRecord read(domain::childcare::ChildcareRecord rec) const;
    void show(const domain::childcare::ChildcareRecord& rec);
    // Every field as an empty record shows it: texts empty, codes and amounts "0", daily bases
    // "     0,00", nothing chosen, the check box cleared.
    void clear();

private:
    QLabel* add(QWidget* field, const char* systemName, const QString& label, int row, int column);
    void setLabel(QWidget* field, const QString& text);

    QWidget* page_;
    QList<QWidget*> order_;
    QHash<QWidget*, QLabel*> labels_;
};

} // namespace dornave::ui
