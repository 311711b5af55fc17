/*
 * Handles the later correction of stored case records: looking one up, deleting it, or withdrawing
 * it with a correction entry and possibly a replacement. The search decides which action a record
 * allows, and the functions that write check the open period and existing entries again themselves
 * instead of relying on an earlier search. Deleting closes the gap in the year's serials and
 * brings the period log into line within the same transaction. Expected refusals come back as
 * messages, while StoreCorrectedRecord turns one into a StoreError.
 */
#include "store/Corrections.h"

#include "store/Backup.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "store/QtText.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <algorithm>

namespace dornave::store {

namespace {

using domain::CaseKind;
using domain::RecordKey;
using namespace domain::correction;

std::optional<Quarter> OpenQuarter(const PeriodLogRepository& log) {
    const auto open = log.qEv();
    if (!open)
        return std::nullopt;
    return Quarter{ToQString(open->ev).toInt(), open->negyed};
}

// Leading zeros are accepted, so "05" gives 5; a negative number or other text gives nothing.
std::optional<int> Number(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

// The correction entry of `withdrawn` in the open period; the refusal when it cannot be made.
std::optional<Message> AppendEntry(Database& db, CaseKind kind, const RecordKey& withdrawn) {
    // Opens no transaction of its own; both callers hold one and commit only when no refusal comes
    // back.
    const auto open = PeriodLogRepository(db, kind).qEv();
    if (!open)
        return kNoOpenPeriod;
    CaseRepository cases(db, kind);
    if (cases.qKorr_uj(withdrawn) != 0)
        return kAlreadyCorrected;
    // `ev` and `negyed` name the withdrawn record's period, `k_ev` and `k_nev` the one open now.
    // The entry starts with k_floppy "0" from its default.
    cases.appendCorrection({.ev = QString::number(withdrawn.ev),
                            .negyed = QString::number(withdrawn.negyed),
                            .sorszam = withdrawn.sorszam,
                            .k_ev = ToQString(open->ev),
                            .k_nev = QString::number(open->negyed)});
    return std::nullopt;
}

} // namespace

// Changes nothing in the database. The checks run from the fields to the log to the tables, and
// the first that fails sets the refusal; `record` is filled only on success.
SearchResult SearchRecord(Database& db, CaseKind kind, const SearchFields& fields) {
    SearchResult result;
    if (fields.ev.isEmpty() || fields.negyed.isEmpty() || fields.sorszam.isEmpty()) {
        result.refusal = kIncomplete;
        return result;
    }
    const PeriodLogRepository log(db, kind);
    const auto open = OpenQuarter(log);
    if (!open) {
        result.refusal = kNoOpenPeriod;
        return result;
    }
    const auto ev = Number(fields.ev);
    const auto negyed = Number(fields.negyed);
    const auto sorszam = Number(fields.sorszam);
    // A year that is no number gets the same refusal as a year the open period does not allow.
    if (!ev || !SearchYearAllowed(*open, *ev)) {
        result.refusal = kPreviousYearClosed;
        return result;
    }
    if (!negyed || !sorszam) {
        result.refusal = kNoSuchRecord;
        return result;
    }
    result.key = {*ev, *negyed, *sorszam};
    const CaseRepository cases(db, kind);
    // Compared as numbers, so that "05" or an imported "00007" counts as the record's entry.
    if (cases.qKorr_uj(result.key) != 0) {
        result.refusal = kAlreadyCorrected;
        return result;
    }
    const QList<Row> rows = cases.find(result.key);
    // The key may match several rows, and no action is offered unless it names exactly one.
    if (rows.size() != 1) {
        result.refusal = rows.isEmpty() ? kNoSuchRecord : kMoreThanOne;
        return result;
    }
    const auto latest = log.qkontroll();
    const Quarter lastClosed = LastClosedQuarter({ToQString(latest->ev).toInt(), latest->negyed});
    const Row& row = rows.first();
    // Anything but "0" counts as set here, a null included, since that reads as empty text.
    result.action = ActionFor(row.value("floppy").toString() != QLatin1String("0"),
                              {row.value("ev").toInt(), row.value("negyed").toInt()}, lastClosed);
    result.record = row;
    return result;
}

std::optional<Message> DeleteRecord(Database& db, CaseKind kind, const RecordKey& key) {
    const auto open = OpenQuarter(PeriodLogRepository(db, kind));
    if (!open)
        return kNoOpenPeriod;
    if (!DeletionAllowed(*open, {key.ev, key.negyed}))
        return kClosedQuarter;
    CaseRepository cases(db, kind);
    if (cases.qKorr_uj(key) != 0)
        return kAlreadyCorrected;
    if (cases.find(key).size() != 1)
        return kDeleteFailed;
    // Made after the checks, so a refused deletion leaves no backup behind, and before the
    // transaction, so it holds the state with the record still in place.
    MakeBackup(db, QStringLiteral("torles"));
    Transaction transaction(db);
    // Leaving here skips the commit, and the renumbering is not reached.
    if (cases.remove(key) != 1)
        return kDeleteFailed;
    RenumberAfterDelete(db, kind, QString::number(key.ev), key.sorszam);
    transaction.commit();
    return std::nullopt;
}

// Expects the record to be gone already and the caller to hold the transaction, since a stop
// halfway would leave serials and log out of step. With serials 1 to 5 and 3 deleted, 4 becomes 3
// and 5 becomes 4.
void RenumberAfterDelete(Database& db, CaseKind kind, const QString& ev, int deleted) {
    CaseRepository cases(db, kind);
    const QString& table = cases.table();
    // One serial at a time upwards: each moves into the place just freed, so the unique key
    // never sees two records on one serial.
    const QString move =
        QStringLiteral("UPDATE %1 SET sorszam = ? WHERE ev = ? AND sorszam = ?").arg(table);
    // When the deleted serial was the greatest, or the year has no records left, the loop below
    // has nothing to move.
    const int last = cases.qrendez(ev).s.value_or(deleted);
    for (int k = deleted + 1; k <= last; ++k)
        db.exec(move, {k - 1, ev, k});
    // The smallest serial after the move: taken before it, deleting the first serial of a
    // year would leave every row one too high.
    const int first = cases.qrendez3(ev).value_or(deleted);
    PeriodLogRepository log(db, kind);
    for (const domain::PeriodLogRow& row : log.rows()) {
        if (ToQString(row.ev) != ev)
            continue;
        const QString negyed = QString::number(row.negyed);
        // A gap of the year's own keeps the log at its greatest serial, so that the next
        // record never takes a serial in use.
        const int greatest = db.scalar(QStringLiteral("SELECT coalesce(max(sorszam), 0) FROM %1 "
                                                      "WHERE ev = ? AND negyed <= ?")
                                           .arg(table),
                                       {ev, negyed})
                                 .toInt();
        // The log gets the last serial up to that quarter. With first 1 and 4 records up to it,
        // that is 1 + 4 - 1 = 4. If serials 1, 2 and 5 remain, the count gives 3 but the greatest
        // is 5, so 5 is kept. In a year emptied by deleting serial 7, it becomes 7 + 0 - 1 = 6.
        log.setSerial(ev, row.negyed, std::max(first + cases.qrendez2(ev, negyed) - 1, greatest));
    }
}

std::optional<Message> MakeCorrectionEntry(Database& db, CaseKind kind,
                                           const RecordKey& withdrawn) {
    Transaction transaction(db);
    const auto refusal = AppendEntry(db, kind, withdrawn);
    if (!refusal)
        transaction.commit();
    return refusal;
}

// Stores the new record and the entry for the old one together or not at all. `appendNew` must
// write through the same `db` to be covered by the transaction. A refusal is thrown because the
// new record is already in place by then and must not be committed alone.
void StoreCorrectedRecord(Database& db, CaseKind kind, const RecordKey& withdrawn,
                          const std::function<void()>& appendNew) {
    Transaction transaction(db);
    appendNew();
    if (const auto refusal = AppendEntry(db, kind, withdrawn))
        throw StoreError(StoreError::Reason::Refused, ToQString(refusal->text));
    transaction.commit();
}

} // namespace dornave::store
