#pragma once

#include <array>
#include <string_view>

namespace dornave::domain {

// The three kinds of quarterly case records; each has its own case, correction and period-log
// table and its own stored list query.
enum class CaseKind { Incapacity, Csed, Gyed };

inline constexpr std::array<CaseKind, 3> kAllCaseKinds{CaseKind::Incapacity, CaseKind::Csed,
                                                       CaseKind::Gyed};

struct CaseKindTables {
    std::string_view cases;       // tetelek, tgyes_tetelek, gyed_tetelek
    std::string_view corrections; // korrekcio, tgyes_korrekcio, gyed_korrekcio
    std::string_view log;         // naplo, tgyes_naplo, gyed_naplo
    std::string_view list;        // korrekcios, tgyes_lek, gyed_lek
};

constexpr CaseKindTables TablesOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        return {"tetelek", "korrekcio", "naplo", "korrekcios"};
    case CaseKind::Csed:
        return {"tgyes_tetelek", "tgyes_korrekcio", "tgyes_naplo", "tgyes_lek"};
    case CaseKind::Gyed:
        return {"gyed_tetelek", "gyed_korrekcio", "gyed_naplo", "gyed_lek"};
    }
    return {};
}

// The name the system gives the kind in its messages ("Keresőképtelen", "CSED", "GYED, ÖFD").
constexpr std::string_view DisplayName(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        return "Keresőképtelen";
    case CaseKind::Csed:
        return "CSED";
    case CaseKind::Gyed:
        return "GYED, ÖFD";
    }
    return {};
}

} // namespace dornave::domain
