#pragma once

#include "domain/incapacity/IncapacityRecord.h"
#include "store/Rows.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace dornave::store {

class Database;

// A stored row of `tetelek` as the entry form shows it, which is also what a check of a stored
// record reads: the record's own year and quarter as its period; a list code without a list entry
// (a type "12" of converted data, `akt_passz` or `tap_jel` "0") as no choice; the birth year as
// the first four characters of `szul_dat`; a `passz_nap` of 0 or NULL as an empty field; NULL as
// an empty field or no value.
domain::IncapacityRecord IncapacityRecordFromRow(const Row& row);

// The columns of `tetelek` as a record sets them, every column but `floppy`: codes as texts
// ("0" for no activity or sick-pay character), the birth year as January 1, empty texts and dates
// as NULL, empty passive days as 0.
QVariantMap IncapacityRowValues(const domain::IncapacityRecord& record);

// The incapacity records of `tetelek` as whole records.
class IncapacityRecords {
public:
    explicit IncapacityRecords(Database& db) : db_(db) {}

    std::optional<domain::IncapacityRecord> find(const QString& ev, const QString& negyed,
                                                 int sorszam) const;
    // Appends the record as not reported and advances the open period's serial (RecordStored),
    // both or neither. Throws StoreError.
    void appendNew(const domain::IncapacityRecord& record);
    // Rewrites the stored record of the record's key, its reported flag kept; the rows changed.
    int update(const domain::IncapacityRecord& record);

private:
    Database& db_;
};

} // namespace dornave::store
