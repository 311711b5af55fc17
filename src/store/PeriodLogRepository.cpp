/*
 * Keeps the quarter log of one case kind in the table that TablesFor names, with shared SQL texts
 * completed by sql(). In `zart`, 0 marks an open row and 1 a closed one. New rows go through
 * insert(), which checks the log's rules but opens no transaction. The public append methods and
 * ClosePeriod therefore open one around it, and commit only when their work is complete.
 */
#include "store/PeriodLogRepository.h"

#include "store/CaseTables.h"
#include "store/Database.h"
#include "store/Rows.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QSqlQuery>

namespace dornave::store {

using domain::PeriodLogRow;

namespace {

// Read takes the values by index, so the column order here must match it. The trailing space lets
// a clause be added.
const char* const kColumns = "SELECT ev, negyed, sorszam, zart FROM %1 ";

PeriodLogRow Read(const QSqlQuery& q) {
    return PeriodLogRow{q.value(0).toString().toStdString(), q.value(1).toInt(), q.value(2).toInt(),
                        q.value(3).toInt()};
}

std::optional<PeriodLogRow> First(QSqlQuery q) {
    if (!NextRow(q))
        return std::nullopt;
    return Read(q);
}

} // namespace

PeriodLogRepository::PeriodLogRepository(Database& db, domain::CaseKind kind)
    : db_(db), kind_(kind), table_(TablesFor(kind).log) {
}

QString PeriodLogRepository::sql(const char* text) const {
    // arg() replaces each occurrence of %1, so a text may name the table several times.
    return QString::fromLatin1(text).arg(table_);
}

QList<PeriodLogRow> PeriodLogRepository::rows() const {
    QSqlQuery q = db_.exec(sql(kColumns) + QStringLiteral("ORDER BY rowid"));
    QList<PeriodLogRow> result;
    while (NextRow(q))
        result << Read(q);
    return result;
}

int PeriodLogRepository::rowCount() const {
    return db_.scalar(sql("SELECT count(*) FROM %1")).toInt();
}

int PeriodLogRepository::openRowCount() const {
    return db_.scalar(sql("SELECT count(*) FROM %1 WHERE zart = 0")).toInt();
}

std::optional<PeriodLogRow> PeriodLogRepository::qEv() const {
    return First(db_.exec(sql(kColumns) + QStringLiteral("WHERE zart = 0 ORDER BY rowid LIMIT 1")));
}

std::optional<PeriodLogRow> PeriodLogRepository::qkontroll() const {
    // The greatest quarter is sought within the greatest year only. With rows 2008/4 and 2009/1, a
    // maximum over the whole table would look for 2009/4 and find nothing. In an empty log max()
    // is NULL, which matches no row.
    return First(
        db_.exec(sql(kColumns) + sql("WHERE ev = (SELECT max(ev) FROM %1) AND negyed = (SELECT "
                                     "max(negyed) FROM %1 WHERE ev = (SELECT max(ev) FROM %1)) "
                                     "ORDER BY rowid LIMIT 1")));
}

std::optional<PeriodLogRow> PeriodLogRepository::qell(const QString& ev, int negyed) const {
    return First(db_.exec(sql(kColumns) +
                              QStringLiteral("WHERE ev = ? AND negyed = ? ORDER BY rowid LIMIT 1"),
                          {ev, negyed}));
}

std::optional<int> PeriodLogRepository::NextSerial() const {
    const auto open = qEv();
    if (!open)
        return std::nullopt;
    // This reserves nothing: with a stored serial of 41 it gives 42 on each call until
    // RecordStored has raised the row to 42.
    return open->sorszam + 1;
}

void PeriodLogRepository::RecordStored() {
    // The inner SELECT picks the same row as qEv, so only the first open row is counted up even if
    // an older log holds several.
    const QSqlQuery q = db_.exec(sql("UPDATE %1 SET sorszam = sorszam + 1 WHERE rowid = (SELECT "
                                     "rowid FROM %1 WHERE zart = 0 ORDER BY rowid LIMIT 1)"));
    if (q.numRowsAffected() != 1)
        throw StoreError(
            StoreError::Reason::Refused,
            QStringLiteral("Nincs nyitott időszak a(z) %1 naplójában!").arg(DisplayNameOf(kind_)));
}

bool PeriodLogRepository::insert(const PeriodLogRow& row) {
    const QString ev = QString::fromStdString(row.ev);
    // Only an open row is refused because of another open one; a closed row may join a log that
    // has an open period. The caller's transaction keeps these checks and the INSERT together.
    if ((row.zart == 0 && openRowCount() > 0) || qell(ev, row.negyed))
        return false;
    db_.exec(sql("INSERT INTO %1 (ev, negyed, sorszam, zart) VALUES (?, ?, ?, ?)"),
             {ev, row.negyed, row.sorszam, row.zart});
    return true;
}

std::optional<PeriodLogRow> PeriodLogRepository::AppendNextPeriod() {
    Transaction transaction(db_);
    const auto latest = qkontroll();
    if (!latest || openRowCount() > 0)
        return std::nullopt;
    // A period without a successor, or a successor already in the log, ends here with the
    // transaction uncommitted.
    const auto next = domain::FollowingPeriod(*latest);
    if (!next || !insert(*next))
        return std::nullopt;
    transaction.commit();
    return next;
}

bool PeriodLogRepository::AppendPeriod(const QString& ev, int negyed, int sorszam) {
    Transaction transaction(db_);
    if (!insert(PeriodLogRow{ev.toStdString(), negyed, sorszam, 0}))
        return false;
    transaction.commit();
    return true;
}

bool PeriodLogRepository::Append(const PeriodLogRow& row) {
    Transaction transaction(db_);
    if (!insert(row))
        return false;
    transaction.commit();
    return true;
}

PeriodLogRepository::Closing PeriodLogRepository::ClosePeriod(const QString& ev, int negyed) {
    Transaction transaction(db_);
    Closing result;
    // Closing comes before the count below; otherwise the row itself would still count as open and
    // no next period would be appended.
    naplo(ev, negyed);
    // Reading the row back decides `found`, so a row that was already closed is also reported as
    // found.
    const auto closed = qell(ev, negyed);
    result.found = closed.has_value();
    if (closed && openRowCount() == 0) {
        const auto next = domain::FollowingPeriod(*closed);
        // When the following quarter already exists, insert refuses it: `appended` stays empty,
        // but the closing is still committed.
        if (next && insert(*next))
            result.appended = next;
    }
    transaction.commit();
    return result;
}

int PeriodLogRepository::naplo(const QString& ev, int negyed) {
    return db_.exec(sql("UPDATE %1 SET zart = 1 WHERE ev = ? AND negyed = ?"), {ev, negyed})
        .numRowsAffected();
}

int PeriodLogRepository::setSerial(const QString& ev, int negyed, int sorszam) {
    // The values are bound in placeholder order, the new serial before the key. A result of 0
    // means that no such row exists.
    return db_
        .exec(sql("UPDATE %1 SET sorszam = ? WHERE ev = ? AND negyed = ?"), {sorszam, ev, negyed})
        .numRowsAffected();
}

} // namespace dornave::store
