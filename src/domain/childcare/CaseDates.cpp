#include "domain/childcare/CaseDates.h"

#include "domain/common/Period.h"

#include <cstdio>

namespace dornave::domain::childcare {

using namespace std::chrono;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::optional<Date> ReadDate(std::string_view text) {
    text = Trim(text);
    if (text.size() != 10 || text[4] != '.' || text[7] != '.')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (text[i] - '0');
        }
    }
    const Date date{year{parts[0]}, month{static_cast<unsigned>(parts[1])},
                    day{static_cast<unsigned>(parts[2])}};
    if (!date.ok())
        return std::nullopt;
    return date;
}

std::string DateText(Date date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d.%02u.%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

bool IsBlankDateText(std::string_view text) {
    return text.find_first_not_of(" .") == std::string_view::npos;
}

Date AddYears(Date date, int years) {
    const Date moved = date + std::chrono::years{years};
    if (moved.ok())
        return moved;
    return Date{year_month_day_last{moved.year(), month_day_last{moved.month()}}};
}

bool BornBeforeMay2010(Date childBirth) {
    return childBirth <= Date{year{2010}, April, day{30}};
}

int DaysBetween(Date from, Date to) {
    return static_cast<int>((sys_days{to} - sys_days{from}).count());
}

std::optional<Date> QuarterEndDate(int y, int quarter) {
    const std::string_view end = QuarterEnd(quarter);
    if (end.empty())
        return std::nullopt;
    return ReadDate(std::to_string(y) + "." + std::string(end));
}

std::optional<Date> QuarterStartDate(int y, int quarter) {
    if (quarter < 1 || quarter > 4)
        return std::nullopt;
    if (quarter == 1)
        return Date{year{y}, January, day{1}};
    const std::optional<Date> previousEnd = QuarterEndDate(y, quarter - 1);
    if (!previousEnd)
        return std::nullopt;
    return Date{sys_days{*previousEnd} + days{1}};
}

} // namespace dornave::domain::childcare
