#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace dornave::store {

// A row as the store returns it: the selected columns in order, by name (names compare
// case-insensitively). Dates are ISO text ("2023-01-31"), numbers qlonglong, NULL a null QVariant.
using Row = QSqlRecord;

// Moves to the next row; false after the last one. A read that stops early (a damaged page, a
// lost lock) is a StoreError, never a shorter result.
bool NextRow(QSqlQuery& query);

QList<Row> AllRows(QSqlQuery query);
std::optional<Row> FirstRow(QSqlQuery query);

} // namespace dornave::store
