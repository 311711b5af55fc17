#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "store/RowValues.h"

#include <QVariantMap>

#include <optional>

namespace dornave::store {

class Database;

// A stored CSED or GYED/ÖFD row as the entry form holds it once opened for modification: the
// record's own key, the payment days from its dates, and the mode-"4" limits that leaving the
// calculation-mode field with the stored mode sets. Dates as "yyyy.mm.dd" (the empty field's
// text when null), daily bases with their decimal comma.
domain::childcare::ChildcareRecord ChildcareRecordFromRow(const Row& row,
                                                          domain::childcare::ChildcareKind kind);

// The same for many rows of one query, the columns looked up once.
class ChildcareRowReader {
public:
    ChildcareRowReader(const RowValues& columns, domain::childcare::ChildcareKind kind);
    domain::childcare::ChildcareRecord operator()(const RowValues& row) const;

private:
    domain::childcare::ChildcareKind kind_;
    ColumnPositions at_;
};

// Every column of the record's row but `floppy`, in their stored forms: dates as QDate (optional
// ones null when empty), daily bases in nine characters with a decimal point, optional texts null
// when empty. A date or daily base that cannot be stored throws StoreError.
QVariantMap ChildcareColumns(const domain::childcare::ChildcareRecord& rec);

// The CSED or the GYED/ÖFD records as whole records; IncapacityRecords has the same shape.
class ChildcareRecords {
public:
    ChildcareRecords(Database& db, domain::childcare::ChildcareKind kind) : db_(db), kind_(kind) {}

    std::optional<domain::childcare::ChildcareRecord> find(const domain::RecordKey& key) const;
    // Appends the record under its key as not reported and counts it in the open period of the
    // kind's log, both or neither. Throws StoreError.
    void append(const domain::childcare::ChildcareRecord& rec);
    // Rewrites the stored record of the record's key; the period log stays as it is. The rows
    // changed.
    int update(const domain::childcare::ChildcareRecord& rec);

private:
    Database& db_;
    domain::childcare::ChildcareKind kind_;
};

} // namespace dornave::store
