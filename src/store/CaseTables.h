#pragma once

#include "domain/common/CaseKind.h"

#include <QString>

namespace dornave::store {

// The table names of a case kind as Qt text.
struct CaseTables {
    QString cases, corrections, log, list;
};

inline CaseTables TablesFor(domain::CaseKind kind) {
    const auto t = domain::TablesOf(kind);
    const auto q = [](std::string_view s) {
        return QString::fromLatin1(s.data(), qsizetype(s.size()));
    };
    return {q(t.cases), q(t.corrections), q(t.log), q(t.list)};
}

// "Keresőképtelen", "CSED", "GYED, ÖFD".
inline QString DisplayNameOf(domain::CaseKind kind) {
    const std::string_view name = domain::DisplayName(kind);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace dornave::store
