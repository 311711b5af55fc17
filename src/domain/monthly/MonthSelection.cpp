/*
 * Turns a typed year and month into a month key through small stateless functions; the month is
 * padded first, then tested for its range and joined to the year.
 */
#include "domain/monthly/MonthSelection.h"

#include "domain/common/Digits.h"
#include "domain/monthly/Counters.h"

#include <algorithm>

namespace dornave::domain::monthly {

int LastSelectableYear(Today today) {
    return std::max(today.year, kLastUsageYear);
}

bool IsSelectableYear(std::string_view text, Today today) {
    const auto year = ParseDigits(text);
    // The length test also refuses a text whose number alone would fit, such as "02010".
    return text.size() == 4 && year && *year >= kFirstYear && *year <= LastSelectableYear(today);
}

std::string PaddedMonth(std::string_view text) {
    return text.size() == 1 ? "0" + std::string(text) : std::string(text);
}

bool IsMonthInRange(std::string_view padded, bool zeroAllowed) {
    const auto month = ParseDigits(padded);
    return month && *month <= 12 && (*month > 0 || zeroAllowed);
}

bool HasBegun(int year, int month, Today today) {
    return year < today.year || (year == today.year && month <= today.month);
}

std::string MonthKey(std::string_view year, std::string_view paddedMonth) {
    return std::string(year) + std::string(paddedMonth);
}

} // namespace dornave::domain::monthly
