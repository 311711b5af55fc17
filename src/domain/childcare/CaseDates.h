#pragma once

#include "domain/common/DateText.h"
#include "domain/common/Period.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain::childcare {

using domain::AddYears;
using domain::Date;
using domain::DateText;
using domain::IsBlankDateText;
using domain::QuarterEndDate;
using domain::QuarterStartDate;
using domain::ReadDate;

// Text helpers shared by the rules: blanks trimmed at both ends.
std::string_view Trim(std::string_view text);

// A child born on or before 2010.04.30: the line between the double and the single daily value.
bool BornBeforeMay2010(Date childBirth);

// Whole days from `from` to `to`.
int DaysBetween(Date from, Date to);

} // namespace dornave::domain::childcare
