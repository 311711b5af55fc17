#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain::monthly {

// The employment categories of `FOGL_JELL`, "1" to "3", and the names the windows list them by.
inline constexpr std::string_view kCategoryNames[] = {"Foglalkoztatott", "Vállalkozó",
                                                      "Hivatásos (szerződéses)"};
// The name of a category code; empty for a code that is none.
std::string_view CategoryName(std::string_view code);

// The value of a counter's text: an optional "-" and decimal digits, nothing else; anything else
// (the empty text included) is no number.
std::optional<std::int64_t> CounterValue(std::string_view text);

// The message for a counter's text that is no number (a paste, a stored text).
std::string NotANumberMessage(std::string_view text);

// The text a field gets when it is left: blanks trimmed, an empty text or a lone "-" is "0", and
// the number written without leading zeros ("007" → "7", "-0" → "0"). Nothing for a text that is
// no number.
std::optional<std::string> NormalisedCounter(std::string_view text);

// One monthly report row as the entry form holds it: the key and the text of every counter.
struct MonthlyRow {
    std::string targyho;   // "yyyymm"
    std::string fogl_jell; // "1", "2", "3"
    std::map<std::string, std::string, std::less<>> counters;

    // The counter's text; empty when the row has none.
    const std::string& text(std::string_view counter) const;
    void set(std::string_view counter, std::string text);

    int year() const;  // from TARGYHO
    int month() const; // from TARGYHO
};

} // namespace dornave::domain::monthly
