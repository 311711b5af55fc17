#pragma once

#include "store/CopyByPosition.h"

#include <QString>

namespace dornave::store {

struct TableDef;

// The rows of an older file on their way into `target`, each held to what the target's columns
// may hold at its position: a damaged file can still be read, but into rows with every column
// empty, years that are no years and dates of the day the file format counts from. The first
// such row refuses the whole take-over with a StoreError (Refused) naming table, row and column.
class CheckedOlderRows : public RowSource {
public:
    CheckedOlderRows(RowSource& rows, const TableDef& target);
    int columnCount() const override { return rows_.columnCount(); }
    bool next(QVariantList& row) override;

private:
    void check(const QVariantList& row) const;

    RowSource& rows_;
    const TableDef& target_;
    int at_ = 0; // the row's number in its table, from 1
};

} // namespace dornave::store
