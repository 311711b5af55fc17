/*
 * Works out the period that comes after a given log row.
 */
#include "domain/common/PeriodLog.h"

#include <charconv>

namespace dornave::domain {

std::optional<PeriodLogRow> FollowingPeriod(const PeriodLogRow& row) {
    int year = 0;
    const char* end = row.ev.data() + row.ev.size();
    const auto [ptr, ec] = std::from_chars(row.ev.data(), end, year);
    // from_chars may stop early or accept a minus sign, hence the checks on length, end and lowest
    // year.
    if (row.ev.size() != 4 || ec != std::errc{} || ptr != end || year < 1000)
        return std::nullopt;
    if (row.negyed < 1 || row.negyed > 4)
        return std::nullopt;
    if (row.negyed == 4) {
        // The year after 9999 would not fit four digits.
        if (year == 9999)
            return std::nullopt;
        return PeriodLogRow{std::to_string(year + 1), 1, 0, 0};
    }
    return PeriodLogRow{row.ev, row.negyed + 1, row.sorszam, 0};
}

} // namespace dornave::domain
