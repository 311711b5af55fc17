#pragma once

#include "domain/incapacity/IncapacityRecord.h"
#include "store/RowValues.h"

#include <QVariantMap>

#include <optional>

namespace dornave::store {

class Database;

// LoadRecordIntoForm: a stored row of `tetelek` as the entry form shows it, which is also what a
// check of a stored record reads: a list code without a list entry (a type "12" of converted
// data, `akt_passz` or `tap_jel` "0") as no choice; the birth year as the first four characters
// of `szul_dat`; a `passz_nap` of 0 or NULL as an empty field; NULL as an empty field.
domain::IncapacityRecord IncapacityRecordFromRow(const Row& row);

// The same for many rows of one query, the columns looked up once.
class IncapacityRowReader {
public:
    explicit IncapacityRowReader(const RowValues& columns);
    domain::IncapacityRecord operator()(const RowValues& row) const;

private:
    ColumnPositions at_;
};

// Every column of the record's row but `floppy`: codes as texts ("0" for no activity or sick-pay
// character), the birth year as January 1, empty texts and dates that cannot be read as NULL,
// empty passive days as 0.
QVariantMap IncapacityColumns(const domain::IncapacityRecord& record);

// The incapacity records of `tetelek` as whole records; ChildcareRecords has the same shape.
class IncapacityRecords {
public:
    explicit IncapacityRecords(Database& db) : db_(db) {}

    std::optional<domain::IncapacityRecord> find(const domain::RecordKey& key) const;
    // Appends the record under its key as not reported and advances the open period's serial
    // (RecordStored), both or neither. Throws StoreError.
    void append(const domain::IncapacityRecord& record);
    // Rewrites the stored record of the record's key, its reported flag kept; the rows changed.
    int update(const domain::IncapacityRecord& record);

private:
    Database& db_;
};

} // namespace dornave::store
