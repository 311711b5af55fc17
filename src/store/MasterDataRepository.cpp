/*
 * Reads and saves the employer data in torzs, where the row with the lowest rowid is the one in
 * use. first() reads that row and save() rewrites it, so both must keep choosing it the same way.
 */
#include "store/MasterDataRepository.h"

#include "store/Database.h"
#include "store/TableWriter.h"
#include "store/Transaction.h"

namespace dornave::store {

QList<Row> MasterDataRepository::qTorzs() const {
    return AllRows(db_.exec(QStringLiteral("SELECT * FROM torzs ORDER BY rowid")));
}

int MasterDataRepository::count() const {
    return db_.scalar(QStringLiteral("SELECT count(*) FROM torzs")).toInt();
}

std::optional<MasterData> MasterDataRepository::first() const {
    // The values are taken by position, so the SELECT list has to follow the order of MasterData's
    // fields.
    QSqlQuery q = db_.exec(QStringLiteral(
        "SELECT ado, nyilv_szam, ksh_szam, nev, cim, kif FROM torzs ORDER BY rowid LIMIT 1"));
    if (!NextRow(q))
        return std::nullopt;
    return MasterData{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toString(), q.value(4).toString(), q.value(5).toInt()};
}

void MasterDataRepository::save(const MasterData& data) {
    const QVariantMap values{{QStringLiteral("ado"), data.ado},
                             {QStringLiteral("nyilv_szam"), data.nyilv_szam},
                             {QStringLiteral("ksh_szam"), data.ksh_szam},
                             {QStringLiteral("nev"), data.nev},
                             {QStringLiteral("cim"), data.cim},
                             {QStringLiteral("kif"), 1}};
    // Opened before the count, so that the choice between inserting and rewriting belongs to the
    // same transaction as the write. The min(rowid) condition limits the rewrite to one row even
    // if the table holds more.
    Transaction transaction(db_);
    if (count() == 0)
        InsertRow(db_, QStringLiteral("torzs"), values);
    else
        UpdateRows(db_, QStringLiteral("torzs"), values,
                   QStringLiteral("rowid = (SELECT min(rowid) FROM torzs)"), {});
    transaction.commit();
}

} // namespace dornave::store
