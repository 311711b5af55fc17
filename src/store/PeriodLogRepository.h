#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/PeriodLog.h"

#include <QList>
#include <QString>

#include <optional>

namespace dornave::store {

class Database;

// The period log of one case kind (naplo, tgyes_naplo, gyed_naplo): which quarter is open for
// new records, the last serial of the year, which quarters are closed. A log never gets a second
// open row, nor a second row for the same year and quarter.
class PeriodLogRepository {
public:
    PeriodLogRepository(Database& db, domain::CaseKind kind);

    domain::CaseKind kind() const { return kind_; }

    // tNaplo, ttnaplo, tgnaplo: every row in stored order.
    QList<domain::PeriodLogRow> rows() const;
    int rowCount() const;
    int openRowCount() const;

    // qEv, qtev, qgev: the open row (the first of them, should an older log hold more).
    std::optional<domain::PeriodLogRow> qEv() const;
    // qkontroll, qtkontroll, qgkontroll: the latest row, the greatest quarter of the greatest year.
    std::optional<domain::PeriodLogRow> qkontroll() const;
    // qell, qtell, qgell: the row of one year and quarter.
    std::optional<domain::PeriodLogRow> qell(const QString& ev, int negyed) const;

    // The serial of the next new record: the open row's serial + 1; nothing without an open row.
    std::optional<int> NextSerial() const;
    // After a new record of the kind was stored: the open row's serial grows by one. Throws
    // StoreError (Refused) when there is no open row.
    void RecordStored();
    // Appends the period that follows the latest row when no row is open. Nothing is appended
    // (and nothing returned) when a row is open, the log is empty, or that period exists.
    std::optional<domain::PeriodLogRow> AppendNextPeriod();
    // Appends the open row (ev, negyed, sorszam, 0) named by the set-up; refused (false) when the
    // log has an open row or a row of that year and quarter.
    bool AppendPeriod(const QString& ev, int negyed, int sorszam);
    // Appends a row as it stands (a log rebuilt from imported records); refused (false) under the
    // same rules: no second open row, no second row of a year and quarter.
    bool Append(const domain::PeriodLogRow& row);

    struct Closing {
        bool found = false; // the row (ev, negyed) exists and is now closed
        std::optional<domain::PeriodLogRow> appended;
    };
    // In one transaction: zart = 1 on (ev, negyed) (`naplo`, `naplo_T`, `naplo_g`); when no open
    // row remains, the period that follows the closed row is appended.
    Closing ClosePeriod(const QString& ev, int negyed);

    // naplo, naplo_T, naplo_g: zart = 1 on (ev, negyed) alone; the rows changed.
    int naplo(const QString& ev, int negyed);
    // Rewrites the last serial of one row (renumbering after a deletion); the rows changed.
    int setSerial(const QString& ev, int negyed, int sorszam);

private:
    bool insert(const domain::PeriodLogRow& row);
    QString sql(const char* text) const;

    Database& db_;
    domain::CaseKind kind_;
    QString table_;
};

} // namespace dornave::store
