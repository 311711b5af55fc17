#pragma once

#include <optional>
#include <string>

namespace dornave::domain {

// One row of a period log (naplo, tgyes_naplo, gyed_naplo).
struct PeriodLogRow {
    std::string ev;  // four-digit year as text
    int negyed = 0;  // 1..4
    int sorszam = 0; // last serial of the year numbered up to and including this quarter
    int zart = 0;    // 0 open, 1 closed

    bool operator==(const PeriodLogRow&) const = default;
};

// The open period that follows `row`: (year + 1, 1, 0, 0) after a fourth quarter, otherwise
// (year, quarter + 1, the row's serial, 0). Nothing when the year is not a four-digit number or
// the quarter is outside 1..4.
std::optional<PeriodLogRow> FollowingPeriod(const PeriodLogRow& row);

} // namespace dornave::domain
