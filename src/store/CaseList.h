#pragma once

#include "domain/common/CaseKind.h"
#include "domain/lists/ListFilter.h"
#include "store/Rows.h"

#include <functional>

namespace dornave::store {

class Database;

// The case records of one kind as the list window selects them: the ticked conditions of a page
// joined with AND, every typed value bound as a value of its column's type.
class CaseList {
public:
    CaseList(Database& db, domain::CaseKind kind);

    domain::CaseKind kind() const { return kind_; }

    // The case table (tTetelek, tttetelek, tgtetelek) under the filter: its record count, and
    // `limit` records from the `offset`th on, in stored order.
    int count(const domain::lists::ListFilter& filter) const;
    QList<Row> rows(const domain::lists::ListFilter& filter, int offset, int limit) const;

    // listahoz, listahozt, listahozg: the stored list query (korrekcios, tgyes_lek, gyed_lek)
    // under the filter in the order chosen, stored order without one; rows handed over one at a
    // time.
    void listahoz(const domain::lists::ListFilter& filter, domain::lists::ListOrder order,
                  const std::function<void(const Row&)>& each) const;

private:
    Database& db_;
    domain::CaseKind kind_;
    QString cases_, list_;
};

} // namespace dornave::store
