#pragma once

#include <QString>

class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// The windows of the main menu's "Havi jelentés" group, each opened modally.

// "Felvitel" (`tipus` "0") and "Módosítás / Korrekció" (`tipus` "1"): the month selection and,
// through it, the entry form.
void OpenMonthSelection(store::Database& db, const QString& tipus, QWidget* parent);
// "Ellenőrző lista": the statistics view.
void ShowMonthlyStatistics(store::Database& db, QWidget* parent);
// "Nyomtatvány": the month of the printed form, then its preview.
void PrintMonthlyForm(store::Database& db, QWidget* parent);
// "Létszám adatok ellenőrzése": the headcount comparison, with the employer's KSH number.
void ShowHeadcountComparison(store::Database& db, QWidget* parent);

} // namespace dornave::ui
