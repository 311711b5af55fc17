/*
 * Derives day counts from an incapacity record; a missing or unreadable input makes the result
 * empty, not zero.
 */
#include "domain/incapacity/IncapacityRecord.h"

namespace dornave::domain {

std::optional<int> CalendarDays(const IncapacityRecord& record) {
    const std::optional<Date> start = ReadDate(record.ker_kezd);
    const std::optional<Date> end = ReadDate(record.ker_veg);
    if (!start || !end)
        return std::nullopt;
    const auto days = std::chrono::sys_days{*end} - std::chrono::sys_days{*start};
    // Both end days count: 1 to 3 March differ by 2 and give 3. An end one day before the start
    // gives 0.
    return static_cast<int>(days.count()) + 1;
}

std::optional<int> DistributableDays(const IncapacityRecord& record) {
    const auto calendar = CalendarDays(record);
    if (!calendar || !record.betegszab || !record.hatvan || !record.hetven || !record.korhazi)
        return std::nullopt;
    // Not clamped: counts above the calendar days give a negative result.
    return *calendar - (*record.betegszab + *record.hatvan + *record.hetven + *record.korhazi);
}

} // namespace dornave::domain
