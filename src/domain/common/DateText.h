#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain {

using Date = std::chrono::year_month_day;

// The empty masked date field; as a text it sorts before every date.
inline constexpr std::string_view kEmptyDateText = "    .  .  ";

// "yyyy.mm.dd", or the empty field's text when there is no date. Rules that compare dates as
// these texts rely on that ordering.
std::string DateText(const std::optional<Date>& date);

// The one reader of a date typed or shown as "yyyy.mm.dd", blanks around it allowed. Blank,
// partial or impossible dates give nothing.
std::optional<Date> ReadDate(std::string_view text);

// True for "" and for the empty field's text.
bool IsBlankDateText(std::string_view text);

// The same day `years` later (earlier when negative); 29 February becomes 28 February.
Date AddYears(Date date, int years);

// What a date field holds: nothing, a half-typed date, every digit but no such day
// ("2024.13.45"), or a date.
enum class DateState { Empty, Incomplete, Invalid, Valid };
DateState StateOf(std::string_view dateText);

} // namespace dornave::domain
