/*
 * Stores and reads the monthly rows of havi, with column names taken from the schema and values
 * matched to them by position. Writers check the number of values before any SQL runs, because the
 * position is all that ties a value to its column. append fills a whole row; havi and havi2 share
 * updateRange and rewrite two adjoining ranges of an existing one, leaving the first two columns
 * alone.
 */
#include "store/MonthlyRepository.h"

#include "store/Database.h"
#include "store/Schema.h"
#include "store/StoreError.h"

namespace dornave::store {

namespace {

void RequireCount(const QStringList& values, int expected) {
    if (values.size() != expected)
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("A havi sorhoz %1 érték kell, %2 érkezett.")
                             .arg(expected)
                             .arg(values.size()));
}

QVariantList Bound(const QStringList& values) {
    QVariantList bound;
    for (const QString& v : values)
        bound << v;
    return bound;
}

} // namespace

// Relies on havi being among the schema's tables, as the result of FindTable is dereferenced at
// once.
QStringList MonthlyRepository::columns() {
    return ColumnNames(*FindTable(u"havi"));
}

void MonthlyRepository::append(const QStringList& values) {
    RequireCount(values, kColumnCount);
    QStringList marks;
    for (int i = 0; i < kColumnCount; ++i)
        marks << QStringLiteral("?");
    QStringList names;
    for (const QString& c : columns())
        names << QuoteIdentifier(c);
    db_.exec(QStringLiteral("INSERT INTO havi (%1) VALUES (%2)")
                 .arg(names.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
             Bound(values));
}

std::optional<Row> MonthlyRepository::qhavifelvell(const QString& targyho,
                                                   const QString& foglJell) const {
    // If a month and category were stored more than once, the rowid order makes the earliest
    // stored row the answer.
    return FirstRow(db_.exec(
        QStringLiteral("SELECT * FROM havi WHERE TARGYHO = ? AND FOGL_JELL = ? ORDER BY rowid"),
        {targyho, foglJell}));
}

QList<Row> MonthlyRepository::month(const QString& targyho) const {
    return AllRows(
        db_.exec(QStringLiteral("SELECT * FROM havi WHERE TARGYHO = ? ORDER BY rowid"), {targyho}));
}

QList<Row> MonthlyRepository::havifloppy(const QString& targyho) const {
    return AllRows(db_.exec(
        QStringLiteral("SELECT * FROM havi WHERE ELL = '1' AND TARGYHO = ? ORDER BY rowid"),
        {targyho}));
}

QStringList MonthlyRepository::qhavih() const {
    // Sorting the text also sorts by time, because yyyymm has a fixed width: "202312" comes before
    // "202401".
    QSqlQuery q = db_.exec(QStringLiteral("SELECT DISTINCT TARGYHO FROM havi ORDER BY TARGYHO"));
    QStringList months;
    while (NextRow(q))
        months << q.value(0).toString();
    return months;
}

// `first` counts from 0. havi passes 2 and 123, which covers indexes 2 to 124, or positions 3 to
// 125; havi2 starts at 2 + 123 = 125, which is position 126, and takes 12. The new values are
// bound in the order of the SET list, with the month and category last for the WHERE clause. The
// result is 0 when no row has that month and category.
int MonthlyRepository::updateRange(const QString& targyho, const QString& foglJell,
                                   const QStringList& values, int first, int count) {
    RequireCount(values, count);
    QStringList sets;
    for (const QString& c : columns().mid(first, count))
        sets << QuoteIdentifier(c) + QStringLiteral(" = ?");
    return db_
        .exec(QStringLiteral("UPDATE havi SET %1 WHERE TARGYHO = ? AND FOGL_JELL = ?")
                  .arg(sets.join(QLatin1String(", "))),
              Bound(values) + QVariantList{targyho, foglJell})
        .numRowsAffected();
}

int MonthlyRepository::havi(const QString& targyho, const QString& foglJell,
                            const QStringList& values) {
    return updateRange(targyho, foglJell, values, 2, kHaviValueCount);
}

int MonthlyRepository::havi2(const QString& targyho, const QString& foglJell,
                             const QStringList& values) {
    return updateRange(targyho, foglJell, values, 2 + kHaviValueCount, kHavi2ValueCount);
}

// The query sets no order of its own, so callers should not count on one.
QList<Row> MonthlyRepository::qhavistat() const {
    return AllRows(db_.exec(QStringLiteral("SELECT * FROM havi_stat")));
}

int MonthlyRepository::count() const {
    return db_.scalar(QStringLiteral("SELECT count(*) FROM havi")).toInt();
}

} // namespace dornave::store
