#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace dornave::store {
class Database;
}

namespace dornave::ui {

// The header of an entry form and its current period: the open period of the kind's log, the
// employer's registration number and the serial the next record gets.
struct EntryPeriod {
    QString ev;         // year of the open period, "2023"
    int negyed = 0;     // 1..4
    QString nyilv_szam; // shown on the form
    int kif = 0;        // master-data flag, kept; no rule depends on it
    int nextSerial = 0;

    QString quarterName() const; // "ELSŐ" … "NEGYEDIK"
    // The key the next record gets.
    domain::RecordKey key() const { return {ev.toInt(), negyed, nextSerial}; }
};

// The header of a stored record opened for modification: its own period and serial with the
// employer's registration number.
EntryPeriod StoredRecordHeader(store::Database& db, const domain::RecordKey& key);

// Makes sure the kind's log has an open period and reads the form's header. An empty log opens
// the kind's set-up window through `openSetup` instead. Nothing after a message (no open
// period, no master data), or after the set-up window.
std::optional<EntryPeriod> OpenPeriodForEntry(store::Database& db, domain::CaseKind kind,
                                              QWidget* parent,
                                              const std::function<void()>& openSetup);

} // namespace dornave::ui
