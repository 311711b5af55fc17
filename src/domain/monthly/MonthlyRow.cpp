/*
 * Turns the counter texts of a monthly row into numbers and back, and reads year and month from
 * the row's key. NormalisedCounter goes through CounterValue, so a field is normalised by the same
 * rule that decides what a number is.
 */
#include "domain/monthly/MonthlyRow.h"

#include "domain/common/Digits.h"

namespace dornave::domain::monthly {

std::string_view CategoryName(std::string_view code) {
    if (code.size() != 1 || code[0] < '1' || code[0] > '3')
        return {};
    return kCategoryNames[code[0] - '1'];
}

std::optional<std::int64_t> CounterValue(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const auto digits = ParseDigits(negative ? text.substr(1) : text);
    if (!digits)
        return std::nullopt;
    return negative ? -*digits : *digits;
}

std::string NotANumberMessage(std::string_view text) {
    return "„" + std::string(text) + "” nem egész szám!";
}

std::optional<std::string> NormalisedCounter(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return "0";
    // " 007 " has its first digit at 1 and its last at 3, so 3 - 1 + 1 = 3 characters are kept.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (text == "-")
        return "0";
    const auto value = CounterValue(text);
    if (!value)
        return std::nullopt;
    return std::to_string(*value);
}

// A missing counter gives a reference to one shared empty string, so no temporary is returned.
const std::string& MonthlyRow::text(std::string_view counter) const {
    static const std::string kNone;
    const auto found = counters.find(counter);
    return found == counters.end() ? kNone : found->second;
}

void MonthlyRow::set(std::string_view counter, std::string text) {
    counters.insert_or_assign(std::string(counter), std::move(text));
}

int MonthlyRow::year() const {
    return static_cast<int>(ParseDigits(std::string_view(targyho).substr(0, 4)).value_or(0));
}

int MonthlyRow::month() const {
    const std::string_view key(targyho);
    // The length is tested first because substr(4, 2) throws on a key shorter than four
    // characters.
    return key.size() < 6 ? 0 : static_cast<int>(ParseDigits(key.substr(4, 2)).value_or(0));
}

} // namespace dornave::domain::monthly
