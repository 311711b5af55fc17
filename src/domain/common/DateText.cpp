/*
 * Turns dates into the fixed "yyyy.mm.dd" text and back, and classifies what a date field holds.
 * Reading goes through ParseDigits and the calendar check of std::chrono. StateOf builds on the
 * blank test and ReadDate, so a field counts as valid only if ReadDate gives a date.
 */
#include "domain/common/DateText.h"

#include "domain/common/Digits.h"

namespace dornave::domain {

namespace {

// Fills from the last digit backwards and keeps leading zeros, so 5 at width 2 gives "05"; without
// this padding the texts would not sort as dates.
void AppendDigits(std::string& out, unsigned value, int width) {
    std::string digits(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += digits;
}

} // namespace

std::string DateText(const std::optional<Date>& date) {
    if (!date)
        return std::string(kEmptyDateText);
    std::string text;
    AppendDigits(text, static_cast<unsigned>(static_cast<int>(date->year())), 4);
    text += '.';
    AppendDigits(text, static_cast<unsigned>(date->month()), 2);
    text += '.';
    AppendDigits(text, static_cast<unsigned>(date->day()), 2);
    return text;
}

std::optional<Date> ReadDate(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.size() != 10 || text[4] != '.' || text[7] != '.')
        return std::nullopt;
    const auto y = ParseDigits(text.substr(0, 4));
    const auto m = ParseDigits(text.substr(5, 2));
    const auto d = ParseDigits(text.substr(8, 2));
    if (!y || !m || !d)
        return std::nullopt;
    const Date date{std::chrono::year{static_cast<int>(*y)},
                    std::chrono::month{static_cast<unsigned>(*m)},
                    std::chrono::day{static_cast<unsigned>(*d)}};
    // ok() applies the calendar: "2023.02.29" has the right shape and digits but gives nothing.
    if (!date.ok())
        return std::nullopt;
    return date;
}

bool IsBlankDateText(std::string_view text) {
    return text.find_first_not_of(" .") == std::string_view::npos;
}

Date AddYears(Date date, int years) {
    const Date moved = date + std::chrono::years{years};
    if (moved.ok())
        return moved;
    // For a valid date only 29 February moved to a common year gets here: 2024.02.29 plus one year
    // gives 2025.02.28.
    return Date{
        std::chrono::year_month_day_last{moved.year(), std::chrono::month_day_last{moved.month()}}};
}

DateState StateOf(std::string_view text) {
    if (IsBlankDateText(text))
        return DateState::Empty;
    // A blank anywhere means half-typed, so "2024.0 .12" is Incomplete, not Invalid.
    if (text.size() != 10 || text.find(' ') != std::string_view::npos)
        return DateState::Incomplete;
    return ReadDate(text) ? DateState::Valid : DateState::Invalid;
}

} // namespace dornave::domain
