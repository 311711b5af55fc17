#pragma once

#include "domain/common/DateText.h"

#include <optional>
#include <string_view>

namespace dornave::domain {

// Quarter 1..4; anything else gives an empty text.
std::string_view QuarterName(int quarter); // "ELSŐ" … "NEGYEDIK"
std::string_view QuarterEnd(int quarter);  // "03.31" … "12.31"

// Quarter end Q of a report period: the year, ".", and "03.31" … "12.31"; the quarter start is the
// day after the previous quarter end. Nothing for a quarter outside 1..4.
std::optional<Date> QuarterEndDate(int year, int quarter);
std::optional<Date> QuarterStartDate(int year, int quarter);

} // namespace dornave::domain
