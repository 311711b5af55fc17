#pragma once

#include "domain/common/DateText.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain::childcare {

using domain::Date;
using domain::DateText;
using domain::IsBlankDateText;
using domain::ReadDate;

// Text helpers shared by the rules: blanks trimmed at both ends.
std::string_view Trim(std::string_view text);

// The same day `years` later (earlier when negative); 29 February becomes 28 February.
Date AddYears(Date date, int years);

// A child born on or before 2010.04.30: the line between the double and the single daily value.
bool BornBeforeMay2010(Date childBirth);

// Whole days from `from` to `to`.
int DaysBetween(Date from, Date to);

// Quarter end Q of a report period: the year, ".", and "03.31" … "12.31"; the quarter start is the
// day after the previous quarter end. Nothing for a quarter outside 1..4.
std::optional<Date> QuarterEndDate(int year, int quarter);
std::optional<Date> QuarterStartDate(int year, int quarter);

} // namespace dornave::domain::childcare
