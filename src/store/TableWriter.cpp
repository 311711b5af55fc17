/*
 * Turns maps of column names and values into INSERT and UPDATE statements. ByColumn() first
 * resolves the names against the table's real columns, so an unknown name is refused before any
 * SQL runs. Values travel as bound parameters, in the same order as their placeholders.
 */
#include "store/TableWriter.h"

#include "store/Database.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <QSqlQuery>

#include <algorithm>

namespace dornave::store {

namespace {

// `values` keyed by the table's own spelling of each column.
QVariantMap ByColumn(const QStringList& columns, const QString& table, const QVariantMap& values) {
    QVariantMap result;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const auto found = std::find_if(columns.cbegin(), columns.cend(), [&it](const QString& c) {
            return c.compare(it.key(), Qt::CaseInsensitive) == 0;
        });
        if (found == columns.cend())
            throw StoreError(
                StoreError::Reason::Refused,
                QStringLiteral("A(z) %1 táblának nincs %2 oszlopa.").arg(table, it.key()));
        // Keys that differ only in case land on one column, and the later in map order wins: "NEV"
        // sorts before "nev", so the value of "nev" stays.
        result.insert(*found, it.value());
    }
    return result;
}

} // namespace

void InsertRow(Database& db, const QString& table, const QVariantMap& values) {
    const QStringList columns = db.columnsOf(table);
    const QVariantMap byColumn = ByColumn(columns, table, values);
    QStringList names, marks;
    QVariantList row;
    // Names, marks and values grow together, which keeps them aligned. A column without a value
    // gets an invalid QVariant, bound as an explicit NULL, so a DEFAULT of the column does not
    // apply.
    for (const QString& c : columns) {
        names << QuoteIdentifier(c);
        marks << QStringLiteral("?");
        row << byColumn.value(c);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdentifier(table), names.join(QLatin1String(", ")),
                     marks.join(QLatin1String(", "))),
            row);
}

int UpdateRows(Database& db, const QString& table, const QVariantMap& values, const QString& where,
               const QVariantList& whereValues) {
    const QVariantMap byColumn = ByColumn(db.columnsOf(table), table, values);
    // With no columns the SET list would be empty, which is not valid SQL.
    if (byColumn.isEmpty())
        return 0;
    QStringList sets;
    QVariantList bound;
    for (auto it = byColumn.cbegin(); it != byColumn.cend(); ++it) {
        sets << QuoteIdentifier(it.key()) + QStringLiteral(" = ?");
        bound << it.value();
    }
    // Placeholders fill from left to right: with two columns set and one condition value, the
    // condition takes the third.
    bound << whereValues;
    // All three texts go into one arg() call, so a "%1" inside `where` is not mistaken for a
    // marker.
    return db
        .exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(QuoteIdentifier(table), sets.join(QLatin1String(", ")), where),
              bound)
        .numRowsAffected();
}

} // namespace dornave::store
