/*
 * Brings an older database up to the current structure by comparing the schema definitions with
 * what the database really holds and adding the difference. The upgrade queries and apply() share
 * MissingColumns(), so an upgrade's state comes from the live columns, not from a stored mark.
 */
#include "store/StructureUpgrade.h"

#include "store/Database.h"
#include "store/Transaction.h"

namespace dornave::store {

namespace {

QList<const ColumnDef*> MissingColumns(const Database& db, Upgrade upgrade) {
    const TableDef& table = UpgradeTable(upgrade);
    const QStringList present = db.columnsOf(QString::fromLatin1(table.name));
    QList<const ColumnDef*> missing;
    // Case is ignored as SQLite ignores it in column names; otherwise a column spelled differently
    // would count as missing and ADD COLUMN would fail on the duplicate.
    for (const ColumnDef& c : table.columns)
        if (c.addedBy == upgrade && !present.contains(QLatin1String(c.name), Qt::CaseInsensitive))
            missing << &c;
    return missing;
}

} // namespace

bool StructureUpgrade::isApplied(Upgrade upgrade) const {
    return MissingColumns(db_, upgrade).isEmpty();
}

QList<Upgrade> StructureUpgrade::missing() const {
    QList<Upgrade> result;
    for (Upgrade u : kAllUpgrades)
        if (!isApplied(u))
            result << u;
    return result;
}

bool StructureUpgrade::apply(Upgrade upgrade) {
    const QList<const ColumnDef*> columns = MissingColumns(db_, upgrade);
    if (columns.isEmpty())
        return false;
    const TableDef& table = UpgradeTable(upgrade);
    const QString quoted = QuoteIdentifier(QString::fromLatin1(table.name));
    // SQLite adds one column per ALTER TABLE, so three missing columns take three statements; the
    // commit comes after the last one.
    Transaction transaction(db_);
    for (const ColumnDef* c : columns)
        db_.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted, ColumnSql(table, *c)));
    transaction.commit();
    return true;
}

QList<Upgrade> StructureUpgrade::applyAll() {
    QList<Upgrade> changed;
    // Each upgrade has its own transaction: if the third fails, the first two stay applied.
    for (Upgrade u : kAllUpgrades)
        if (apply(u))
            changed << u;
    return changed;
}

bool StructureUpgrade::addLookupIndexes() {
    QList<const LookupIndex*> missing;
    // Indexes are matched by name alone, so one of the same name counts as present whatever
    // columns it covers.
    for (const LookupIndex& index : LookupIndexes())
        if (db_.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                      "name = ? COLLATE NOCASE"),
                       {QString::fromLatin1(index.index)})
                .toInt() == 0)
            missing << &index;
    if (missing.isEmpty())
        return false;
    Transaction transaction(db_);
    for (const LookupIndex* index : missing)
        db_.exec(CreateLookupIndexSql(*index));
    transaction.commit();
    return true;
}

} // namespace dornave::store
