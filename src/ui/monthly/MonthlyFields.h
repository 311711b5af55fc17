#pragma once

#include "domain/monthly/Counters.h"

#include <QHash>
#include <QList>
#include <QString>

class QLabel;
class QTabWidget;
class QWidget;

namespace dornave::ui {

class CounterEdit;
class ErrorPage;

// The pages of the monthly entry form, made from the table of counters: one field per counter
// (its object name is the column's), the line labels and column headers, and the two result
// pages "HIBLISTA" and "FIGYELMEZTETÉS".
class MonthlyFields {
public:
    explicit MonthlyFields(QTabWidget* pages);

    CounterEdit* counter(const QString& name) const { return counters_.value(name); }
    // In the order the focus goes through them.
    const QList<CounterEdit*>& inOrder() const { return order_; }
    ErrorPage* errors() const { return errors_; }
    ErrorPage* warnings() const { return warnings_; }

    // The labels and shown lines of the reporting year, the male column's caption of the month.
    void showYear(int year, int month);
    // Brings the page that holds the field to the front.
    void showPageOf(const QWidget* field);
    void showFirstPage();

private:
    QWidget* addGrid(QWidget* page, domain::monthly::Grid grid);

    QTabWidget* pages_;
    QList<QWidget*> counterPages_;
    QHash<QString, CounterEdit*> counters_;
    QList<CounterEdit*> order_;
    QHash<QString, QLabel*> lineLabels_; // by line id
    QHash<QString, QList<QWidget*>> lineWidgets_;
    QLabel* switchOverHeader_ = nullptr;
    QLabel* maleHeader_ = nullptr;
    QLabel* footnote_ = nullptr;
    ErrorPage* errors_;
    ErrorPage* warnings_;
};

} // namespace dornave::ui
