#include "domain/incapacity/IncapacityRecord.h"

namespace dornave::domain {

std::optional<int> CalendarDays(const IncapacityRecord& record) {
    if (!record.ker_kezd || !record.ker_veg)
        return std::nullopt;
    const auto days =
        std::chrono::sys_days{*record.ker_veg} - std::chrono::sys_days{*record.ker_kezd};
    return static_cast<int>(days.count()) + 1;
}

std::optional<int> DistributableDays(const IncapacityRecord& record) {
    const auto calendar = CalendarDays(record);
    if (!calendar || !record.betegszab || !record.hatvan || !record.hetven || !record.korhazi)
        return std::nullopt;
    return *calendar - (*record.betegszab + *record.hatvan + *record.hetven + *record.korhazi);
}

} // namespace dornave::domain
