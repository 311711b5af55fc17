/*
 * Compares the headcounts of a month with those of the previous stored month. CompareHeadcounts
 * starts from ResetHeadcounts, so an early return hands back labelled lines with "0" values and
 * empty keys. Only for comparable months with a chosen row does it fill in the texts, then the
 * keys, then the percentages.
 */
#include "domain/monthly/Headcount.h"

#include "domain/monthly/Counters.h"

#include <cstdlib>

namespace dornave::domain::monthly {

namespace {

// A stored headcount; without text it is "0", as an empty counter is.
std::string Stored(const MonthlyRow& row, std::string_view column) {
    const std::string& text = row.text(column);
    return text.find_first_not_of(' ') == std::string::npos ? "0" : text;
}

int YearOfKey(const std::string& key) {
    MonthlyRow row;
    row.targyho = key;
    return row.year();
}

} // namespace

std::optional<std::string> HeadcountPercentage(std::int64_t chosen, std::int64_t previous) {
    if (previous == 0)
        return std::nullopt;
    // Hundredths of a percent: chosen × 10000 ÷ previous, exactly.
    std::int64_t num = chosen * 10000;
    std::int64_t den = previous;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    const std::int64_t magnitude = std::llabs(num);
    std::int64_t hundredths = magnitude / den;
    const std::int64_t rest = magnitude % den;
    // A tie goes to the even neighbour: 1 against 800 gives 12 rest 400 and stays at "0,12", while
    // 3 against 800 gives 37 rest 400 and becomes "0,38".
    if (2 * rest > den || (2 * rest == den && hundredths % 2 != 0))
        ++hundredths;
    std::string text = std::to_string(hundredths / 100);
    // The tenths digit is written even when it is 0, so 5 hundredths give ",05", while 50 give
    // ",5".
    if (const std::int64_t cents = hundredths % 100; cents != 0) {
        text += ',' + std::to_string(cents / 10);
        if (cents % 10 != 0)
            text += std::to_string(cents % 10);
    }
    // A negative value that rounds to zero is written without its sign.
    return negative && hundredths != 0 ? "-" + text : text;
}

HeadcountComparison ResetHeadcounts(int year) {
    HeadcountComparison c;
    for (std::size_t i = 0; i < kHeadcounts.size(); ++i) {
        // Each name of kHeadcounts has to belong to a line of the form, because the result is
        // dereferenced at once.
        const Line& line = *LineOf(kHeadcounts[i]);
        c.lines[i].column = kHeadcounts[i];
        c.lines[i].label = CaptionIn(line, year);
        c.lines[i].shown = IsShown(line, year);
    }
    return c;
}

HeadcountComparison CompareHeadcounts(const std::string& chosenKey, const std::string& previousKey,
                                      const MonthlyRow* chosen, const MonthlyRow* previous) {
    const int year = YearOfKey(chosenKey);
    HeadcountComparison c = ResetHeadcounts(year);
    if (previousKey.empty())
        c.messages.emplace_back(kNoPreviousReport);
    // In 2011 a missing previous month yields both messages, this one second.
    if (year == 2011 && (previousKey.empty() || YearOfKey(previousKey) != 2011)) {
        c.messages.emplace_back(kNotComparable);
        return c;
    }
    if (!chosen)
        return c;
    for (HeadcountLine& line : c.lines) {
        line.chosen = Stored(*chosen, line.column);
        if (previous)
            line.previous = Stored(*previous, line.column);
    }
    c.chosenKey = chosenKey;
    c.previousKey = previousKey;
    for (HeadcountLine& line : c.lines) {
        // This also catches a missing previous row, whose texts are still the "0" of the reset.
        if (line.previous == "0") {
            line.faulty = true;
            continue;
        }
        const auto value = CounterValue(line.chosen);
        const auto base = CounterValue(line.previous);
        if (!value || !base) {
            // One unreadable text ends the percentages: the lines after it keep "0" and are not
            // marked faulty, though their two texts are already filled in.
            c.messages.push_back(NotANumberMessage(value ? line.previous : line.chosen));
            break;
        }
        line.percentage = HeadcountPercentage(*value, *base).value_or("0");
    }
    return c;
}

} // namespace dornave::domain::monthly
