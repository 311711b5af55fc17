/*
 * Steps through query results for callers that want all rows or just the first, passing every move
 * through NextRow.
 */
#include "store/Rows.h"

#include "store/EngineError.h"

#include <QSqlError>

namespace dornave::store {

bool NextRow(QSqlQuery& query) {
    if (query.next())
        return true;
    // next() returns false both at the end and on failure; only the error tells them apart.
    if (query.lastError().isValid())
        throw EngineError(query.lastError());
    return false;
}

QList<Row> AllRows(QSqlQuery query) {
    QList<Row> rows;
    while (NextRow(query))
        rows << query.record();
    return rows;
}

std::optional<Row> FirstRow(QSqlQuery query) {
    if (!NextRow(query))
        return std::nullopt;
    return query.record();
}

} // namespace dornave::store
