/*
 * Sets the reported flags of a quarter, either directly through MarkReported or on a second thread
 * that MarkingBeside starts. That thread makes the changes in an open transaction, then waits for
 * a verdict; commit() sends true, the destructor false, and only true leads to a commit.
 */
#include "files/MarkingBeside.h"

#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QFileInfo>

#include <optional>

namespace dornave::files {

namespace {

// The changes wait in memory: no larger database is marked beside.
constexpr qint64 kLargestMarkedBeside = qint64(48) << 20;

bool Mark(const store::Database& db, domain::CaseKind kind, int year, int quarter,
          std::future<bool> verdict) {
    store::Database own(store::Database::nameBeside());
    std::optional<store::Transaction> transaction;
    try {
        own.openBeside(db, store::Database::Access::ReadWrite);
        // Pages spilled to the file before the commit would hold off every reader beside.
        own.exec(QStringLiteral("PRAGMA cache_spill = OFF"));
        transaction.emplace(own);
        MarkReported(own, kind, year, quarter);
    } catch (const store::StoreError&) {
        return false;
    }
    if (!verdict.get())
        return false;
    // Outside the try, so that a StoreError here passes through the future to the caller of
    // commit().
    transaction->commit();
    return true;
}

} // namespace

void MarkReported(store::Database& db, domain::CaseKind kind, int year, int quarter) {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    store::Transaction transaction(db);
    store::CaseRepository cases(db, kind);
    cases.flagReportedCorrections(ev, negyed);
    cases.floppy2_ok(ev, negyed);
    store::PeriodLogRepository(db, kind).ClosePeriod(ev, quarter);
    transaction.commit();
}

MarkingBeside::MarkingBeside(const store::Database& db, domain::CaseKind kind, int year,
                             int quarter) {
    if (QFileInfo(db.path()).size() <= kLargestMarkedBeside)
        marked_ = std::async(std::launch::async, Mark, std::cref(db), kind, year, quarter,
                             verdict_.get_future());
}

MarkingBeside::~MarkingBeside() {
    try {
        finish(false);
    } catch (const store::StoreError&) {
        // Nothing was committed.
    }
}

bool MarkingBeside::commit() {
    return finish(true);
}

bool MarkingBeside::finish(bool keep) {
    // Not valid when the database was too large or an earlier finish() took the result, so the
    // destructor after commit() does not set the verdict twice.
    if (!marked_.valid())
        return false;
    // Must come before get(): Mark waits for this value and would otherwise never end.
    verdict_.set_value(keep);
    return marked_.get();
}

} // namespace dornave::files
