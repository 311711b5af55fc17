#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/DateText.h"

#include <optional>
#include <string>

namespace dornave::domain::lists {

// The conditions ticked on one page of the list window, each with its typed value. A condition
// without a value is not ticked. Texts are UTF-8 and match literally.
struct ListFilter {
    std::optional<std::string> ev = {};
    std::optional<std::string> negyed = {};
    std::optional<int> sorszam = {};
    std::optional<std::string> taj = {};
    // Cases that start after `first` and end before `last` (both strict).
    struct Range {
        Date first;
        Date last;
        bool operator==(const Range&) const = default;
    };
    std::optional<Range> period = {};
    std::optional<std::string> bizt_jogv_tip = {};
    std::optional<std::string> ker_kat = {}; // the incapacity page only
    // The name begins with it; letters compare without regard to case ("éva" finds "Éva").
    std::optional<std::string> nevPrefix = {};

    bool empty() const { return *this == ListFilter{}; }
    bool operator==(const ListFilter&) const = default;
};

// The columns a case kind's period condition compares: start and end of the case
// (ker_kezd/ker_veg) or of the payment (tgysfk/tgysfv, gyedfk/gyedfv).
struct PeriodColumns {
    const char* start;
    const char* end;
};

constexpr PeriodColumns PeriodColumnsOf(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        break;
    case CaseKind::Csed:
        return {"tgysfk", "tgysfv"};
    case CaseKind::Gyed:
        return {"gyedfk", "gyedfv"};
    }
    return {"ker_kezd", "ker_veg"};
}

// The orders of a printed list ("RENDEZÉSI SZEMPONT").
enum class ListOrder {
    None,
    YearQuarterSerial, // "ÉV, NEGYEDÉV, SORSZAM"
    NameTaj,           // "NÉV, TAJ"
    Taj,               // "TAJ"
};

} // namespace dornave::domain::lists
