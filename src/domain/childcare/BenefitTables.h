#pragma once

#include "domain/childcare/CaseDates.h"
#include "domain/childcare/Exact.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dornave::domain::childcare {

// Per-year statutory values in whole forints; a year outside a table gives 0.
std::int64_t MinimumWage(int year);           // 2003–2023
std::int64_t GyedMonthlyMaximum(int year);    // 2004–2023, M(Y)
std::int64_t GuaranteedWageMinimum(int year); // 2014–2023

// 2 × minimum wage / 30 and minimum wage / 30 of a year, unrounded.
Exact DoubleDailyValue(int year);
Exact SingleDailyValue(int year);

// The daily base that stands in for the typed one of GYED benefit type "2" or "3" in a calendar
// year (2015–2023); nothing for another type or year.
std::optional<Filler> SubstituteDailyBase(int year, std::string_view benefitType);

// The daily bases that the calculation-mode field writes itself, chosen by the start of payment.
enum class FixedBase { Mode8Type2, Mode6Type3 };
Filler FixedDailyBase(FixedBase which, Date startOfPayment);

} // namespace dornave::domain::childcare
