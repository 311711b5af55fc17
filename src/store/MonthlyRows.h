#pragma once

#include "domain/monthly/MonthlyRow.h"
#include "store/Rows.h"

#include <QString>

#include <optional>

namespace dornave::store {

class Database;

// A stored `havi` row as the entry form reads it: the key and every counter's text, a null as
// the empty text.
domain::monthly::MonthlyRow ToMonthlyRow(const Row& row);

// qhavifelvell: the row of a month and category.
std::optional<domain::monthly::MonthlyRow> FindMonthlyRow(Database& db, const QString& targyho,
                                                          const QString& foglJell);

// Every stored row in key order (TARGYHO, FOGL_JELL).
QList<domain::monthly::MonthlyRow> AllMonthlyRows(Database& db);

// thavi: appends the row with the check flag `ell`, all 137 values in the table's order.
void AppendMonthlyRow(Database& db, const domain::monthly::MonthlyRow& row, const QString& ell);

// havi and havi2 in one transaction: rewrites every counter and the check flag of the stored row
// of the key. A failure leaves the row as it was.
void UpdateMonthlyRow(Database& db, const domain::monthly::MonthlyRow& row, const QString& ell);

} // namespace dornave::store
