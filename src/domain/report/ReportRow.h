#pragma once

#include "domain/common/CaseKind.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dornave::domain::report {

using domain::CaseKind;

using ReportDate = std::chrono::year_month_day;

// One column value as a report query yields it: text (UTF-8), a whole number or a date. A date may
// also arrive as its stored ISO text "yyyy-mm-dd"; a counter of `havi` or a serial as text.
using ReportValue = std::variant<std::string, std::int64_t, ReportDate>;

// Column names compare without regard to ASCII case: the stored queries name `EXTRA` as `extra`
// and `Nem` as `nem`.
struct ColumnLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// One row of a report query: column name -> value, std::nullopt for a null.
using ReportRow = std::map<std::string, std::optional<ReportValue>, ColumnLess>;

// The first three values of `torzs`, copied into the first 38 characters of every record.
struct EmployerPrefix {
    std::string ado;        // 11 characters
    std::string nyilv_szam; // 10 characters
    std::string ksh_szam;   // 17 characters
};

} // namespace dornave::domain::report
