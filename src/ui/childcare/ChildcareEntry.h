#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"

#include <QString>

class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

struct EntryPeriod;

// The CSED and GYED/ÖFD entry form (`Tfrmgy`) as its openers use it. `kind` is CaseKind::Csed or
// CaseKind::Gyed.

// "Felvitel": new records of the kind in the period that OpenPeriodForEntry gave, one after the
// other, until the user stops.
void EnterChildcareRecords(store::Database& db, domain::CaseKind kind, const EntryPeriod& period,
                           QWidget* parent);

// "Módosítás": the stored record changed in place; true when it was stored.
bool ModifyChildcareRecord(store::Database& db, domain::CaseKind kind, const domain::RecordKey& key,
                           QWidget* parent);

// "Korrekció": a corrected copy of the stored record as a new record of the open period, stored
// together with the record's correction entry; true when they were stored.
bool CorrectChildcareRecord(store::Database& db, domain::CaseKind kind,
                            const domain::RecordKey& key, const EntryPeriod& open, QWidget* parent);

} // namespace dornave::ui
