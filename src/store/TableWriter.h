#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace dornave::store {

class Database;

// Appends one complete row in the table's column order: each column takes its value from
// `values` (names compare case-insensitively), a column not named there is NULL. A name that is
// not a column of the table is refused (StoreError).
void InsertRow(Database& db, const QString& table, const QVariantMap& values);

// Sets the columns named in `values` on the rows matching `where` (SQL text of the store with `?`
// placeholders for `whereValues`); the rows changed.
int UpdateRows(Database& db, const QString& table, const QVariantMap& values, const QString& where,
               const QVariantList& whereValues);

} // namespace dornave::store
