/*
 * Maps a quarter number to its name, its last day and its first day; the dates rest on the kEnds
 * table.
 */
#include "domain/common/Period.h"

#include <array>
#include <string>

namespace dornave::domain {

namespace {
constexpr std::array<std::string_view, 4> kNames{"ELSŐ", "MÁSODIK", "HARMADIK", "NEGYEDIK"};
constexpr std::array<std::string_view, 4> kEnds{"03.31", "06.30", "09.30", "12.31"};
} // namespace

std::string_view QuarterName(int quarter) {
    return quarter >= 1 && quarter <= 4 ? kNames[quarter - 1] : std::string_view{};
}

std::string_view QuarterEnd(int quarter) {
    return quarter >= 1 && quarter <= 4 ? kEnds[quarter - 1] : std::string_view{};
}

using namespace std::chrono;

std::optional<Date> QuarterEndDate(int y, int quarter) {
    const std::string_view end = QuarterEnd(quarter);
    if (end.empty())
        return std::nullopt;
    // ReadDate wants a four-digit year, so any other year gives nothing.
    return ReadDate(std::to_string(y) + "." + std::string(end));
}

std::optional<Date> QuarterStartDate(int y, int quarter) {
    if (quarter < 1 || quarter > 4)
        return std::nullopt;
    // The first quarter has no earlier quarter end in the same year to count from.
    if (quarter == 1)
        return Date{year{y}, January, day{1}};
    const std::optional<Date> previousEnd = QuarterEndDate(y, quarter - 1);
    if (!previousEnd)
        return std::nullopt;
    // The sys_days step carries over the month end: quarter 2 of 2024 starts the day after 03.31,
    // on 04.01.
    return Date{sys_days{*previousEnd} + days{1}};
}

} // namespace dornave::domain
