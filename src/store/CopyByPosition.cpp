/*
 * Copies rows into a table by column position, from an open table or from another row source. The
 * source is pulled one row at a time and each row goes straight into one prepared insert, so the
 * table is not held in memory. Column counts are compared before the first row is read, and the
 * inserts share a transaction that is committed after the last row.
 */
#include "store/CopyByPosition.h"

#include "store/Database.h"
#include "store/Rows.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QSqlRecord>

namespace dornave::store {

namespace {

void RequireTable(const Database& db, const QString& table) {
    if (!db.hasTable(table))
        throw StoreError(
            StoreError::Reason::Refused,
            QStringLiteral("Nincs %1 nevű tábla az adatbázisban: %2").arg(table, db.path()));
}

} // namespace

TableSource::TableSource(const Database& db, const QString& table) {
    RequireTable(db, table);
    // Ordering by rowid gives the stored order, which SQL does not promise without an ORDER BY.
    query_ = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteIdentifier(table)));
    columns_ = query_.record().count();
}

bool TableSource::next(QVariantList& row) {
    if (!NextRow(query_))
        return false;
    // The caller passes the same list for each row, so the old values must go first.
    row.clear();
    for (int i = 0; i < columns_; ++i)
        row << query_.value(i);
    return true;
}

int CopyByPosition(RowSource& source, Database& target, const QString& targetTable,
                   ColumnCountFrom n) {
    RequireTable(target, targetTable);
    const QStringList targetColumns = target.columnsOf(targetTable);
    const int count =
        n == ColumnCountFrom::Source ? source.columnCount() : int(targetColumns.size());
    // With 5 source and 7 target columns, Source copies 5 and leaves the last two out of the
    // insert, while Target asks for 7 and is refused.
    if (count > targetColumns.size() || count > source.columnCount())
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("A(z) %1 tábla oszlopai nem felelnek meg a forrásnak "
                                        "(%2 oszlop másolandó, a forrásban %3, a célban %4 van).")
                             .arg(targetTable)
                             .arg(count)
                             .arg(source.columnCount())
                             .arg(targetColumns.size()));
    QStringList names, marks;
    for (int i = 0; i < count; ++i) {
        names << QuoteIdentifier(targetColumns[i]);
        marks << QStringLiteral("?");
    }
    // A source that throws midway, as CheckedOlderRows does, leaves this function before the
    // commit.
    Transaction transaction(target);
    QSqlQuery insert =
        target.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QuoteIdentifier(targetTable), names.join(QLatin1String(", ")),
                                marks.join(QLatin1String(", "))));
    int copied = 0;
    QVariantList row;
    while (source.next(row)) {
        // A source wider than the target is cut here to match the number of placeholders.
        Database::run(insert, row.mid(0, count));
        ++copied;
    }
    transaction.commit();
    return copied;
}

int CopyByPosition(const Database& source, const QString& sourceTable, Database& target,
                   const QString& targetTable, ColumnCountFrom n) {
    // SQLite table names ignore case, so the comparison does too. Copying a table into itself
    // would read from the table it is filling.
    if (&source == &target && sourceTable.compare(targetTable, Qt::CaseInsensitive) == 0)
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("Egy tábla nem másolható önmagába: %1").arg(targetTable));
    TableSource rows(source, sourceTable);
    return CopyByPosition(rows, target, targetTable, n);
}

} // namespace dornave::store
