#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain {

// Amounts are kept in fillér (1/100 forint) so that no binary fraction decides a rounding.
using Filler = std::int64_t;

// num / den rounded to the nearest whole number, ties to the even one. den must be > 0.
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den);

// Forints of an amount in fillér, ties to the even forint.
inline std::int64_t RoundToForint(Filler f) {
    return RoundHalfEven(f, 100);
}

// The daily-base field with nothing in it.
inline constexpr const char* kZeroDailyBase = "     0,00";

// A daily base as stored ("  1425.00") or typed ("1425,5", " 1425.00"): blanks around it, an
// optional decimal point or comma with at most two decimals. Empty or malformed text gives nothing.
std::optional<Filler> ParseDailyBase(std::string_view text);

// The stored nine-character form: right-aligned, two decimals, decimal point ("  1425.00").
// Nothing when the value does not fit nine characters or is negative.
std::optional<std::string> FormatDailyBase(Filler value);

// A typed daily base in the nine-character form the entry fields show ("  1425,00"); blank text
// gives "     0,00", ",5" is half a forint. Nothing for text that does not fit that form: seven or
// more digits without a comma, more than two decimals, more than nine characters.
std::optional<std::string> NormalizeDailyBase(std::string_view text);

} // namespace dornave::domain
