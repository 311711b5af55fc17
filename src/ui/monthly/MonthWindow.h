#pragma once

#include "domain/monthly/MonthSelection.h"

#include <QDate>
#include <QObject>

class QDialog;
class QFormLayout;
class QPushButton;
class QWidget;

namespace dornave::ui {

class DigitsEdit;
class EnterNavigator;
class FieldExitRules;

// What the two month windows share ("Segédablak", "HÓNAP KIVÁLASZTÁSA"): the year "ÉV" and the
// month "HÓNAP" with their rules, further fields, and the buttons "Tovább" and "Mégse"; Enter
// goes from field to field and on to "Tovább". Leaving the year towards "Mégse" skips its rule;
// the month is refused empty even then.
class MonthWindow : public QObject {
    Q_OBJECT

public:
    struct Months {
        bool zeroAllowed = false; // "00" passes (and selects nothing)
        bool begunOnly = false;   // a month after the current one is refused
    };

    MonthWindow(QDialog* dialog, Months months);

    DigitsEdit* year() const { return ev_; }
    DigitsEdit* month() const { return ho_; }
    QPushButton* proceed() const { return button1_; }
    QPushButton* cancel() const { return button2_; }

    // A field below the month, before "Tovább" in the Enter order.
    void addField(const QString& label, QWidget* field, const QString& systemName);
    // Empties the year and the month.
    void clear();

    // The day against which months are weighed; the clock's day unless set.
    void setToday(const QDate& today) { today_ = today; }
    domain::monthly::Today today() const;

protected:
    // The year has the focus whenever the window opens.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leaveYear();
    bool leaveMonth();
    void updateOrder();

    QDialog* dialog_;
    Months months_;
    QDate today_;
    QFormLayout* form_;
    DigitsEdit* ev_;
    DigitsEdit* ho_;
    QPushButton* button1_;
    QPushButton* button2_;
    FieldExitRules* rules_;
    EnterNavigator* navigator_;
    QList<QWidget*> order_;
};

} // namespace dornave::ui
