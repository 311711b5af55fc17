#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace dornave::store {

// A row as the store returns it: the selected columns in order, by name (names compare
// case-insensitively). Dates are ISO text ("2023-01-31"), numbers qlonglong, NULL a null QVariant.
using Row = QSqlRecord;

inline QList<Row> AllRows(QSqlQuery query) {
    QList<Row> rows;
    while (query.next())
        rows << query.record();
    return rows;
}

inline std::optional<Row> FirstRow(QSqlQuery query) {
    if (!query.next())
        return std::nullopt;
    return query.record();
}

} // namespace dornave::store
