#include "domain/childcare/CaseDates.h"

#include "domain/common/Period.h"
#include "domain/common/StatutoryTables.h"

namespace dornave::domain::childcare {

using namespace std::chrono;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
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
    return childBirth <= cutoff::kLastBirthOnDoubleDailyValue;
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
