#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "domain/common/CaseKind.h"
#include "store/Rows.h"

#include <QVariantMap>

namespace dornave::store {

class Database;

domain::CaseKind CaseKindOf(domain::childcare::ChildcareKind kind);

// A stored CSED or GYED/ÖFD row as the entry form holds it once opened for modification: the
// record's own year and quarter as its period, the payment days from its dates, and the mode-"4"
// limits that leaving the calculation-mode field with the stored mode sets. Dates as "yyyy.mm.dd"
// (the empty field's text when null), daily bases with their decimal comma.
domain::childcare::ChildcareRecord LoadChildcareRecord(const Row& row,
                                                       domain::childcare::ChildcareKind kind);

// The columns of the record's row other than its key and `floppy`, in their stored forms: dates
// as QDate (optional ones null when empty), daily bases in nine characters with a decimal point,
// optional texts null when empty. A date or daily base that cannot be stored throws StoreError.
QVariantMap ChildcareColumns(const domain::childcare::ChildcareRecord& rec);

// In one transaction: appends the record with the key (its period, `sorszam`) and `floppy` "0",
// and counts it in the open period of the kind's log. A failure leaves both as they were.
void AppendChildcareRecord(Database& db, const domain::childcare::ChildcareRecord& rec,
                           int sorszam);

// Rewrites the stored record (its period, `sorszam`) from the record; the period log stays as it
// is. The rows changed.
int UpdateChildcareRecord(Database& db, const domain::childcare::ChildcareRecord& rec, int sorszam);

} // namespace dornave::store
