#pragma once

#include "domain/common/CaseKind.h"
#include "store/QtText.h"

#include <QString>

namespace dornave::store {

// The table names of a case kind as Qt text.
struct CaseTables {
    QString cases, corrections, log, list;
};

inline CaseTables TablesFor(domain::CaseKind kind) {
    const auto t = domain::TablesOf(kind);
    return {ToQString(t.cases), ToQString(t.corrections), ToQString(t.log), ToQString(t.list)};
}

// "Keresőképtelen", "CSED", "GYED, ÖFD".
inline QString DisplayNameOf(domain::CaseKind kind) {
    return ToQString(domain::DisplayName(kind));
}

} // namespace dornave::store
