/*
 * Rounds, reads and writes money amounts in whole fillér, without floating point. A typed daily
 * base goes through NormalizeDailyBase, which tidies the text, lets ParseDailyBase value it and
 * FormatDailyBase lay it out, then swaps the point for a comma.
 */
#include "domain/common/Money.h"

namespace dornave::domain {

// Rounds the magnitude and restores the sign, so -350 / 100 gives -4 just as 350 / 100 gives 4.
std::int64_t RoundHalfEven(std::int64_t num, std::int64_t den) {
    const bool negative = num < 0;
    const std::int64_t a = negative ? -num : num;
    std::int64_t q = a / den;
    const std::int64_t r2 = (a % den) * 2;
    // The doubled remainder is compared with den to avoid halving it: 250 / 100 leaves q = 2 and
    // r2 = 100, a tie that stays at the even 2.
    if (r2 > den || (r2 == den && q % 2 == 1))
        ++q;
    return negative ? -q : q;
}

std::optional<Filler> ParseDailyBase(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    Filler whole = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Checked before the multiplication, so neither this step nor the final times 100 can
        // overflow.
        if (whole > 100'000'000'000)
            return std::nullopt;
        whole = whole * 10 + (text[i] - '0');
    }
    // At least one digit must precede the separator; NormalizeDailyBase puts a 0 before ",5" for
    // this reason.
    if (i == 0)
        return std::nullopt;
    Filler cents = 0;
    if (i < text.size()) {
        if (text[i] != '.' && text[i] != ',')
            return std::nullopt;
        const std::string_view dec = text.substr(i + 1);
        if (dec.size() > 2)
            return std::nullopt;
        for (char c : dec) {
            if (c < '0' || c > '9')
                return std::nullopt;
        }
        if (dec.size() >= 1)
            cents += (dec[0] - '0') * 10;
        if (dec.size() == 2)
            cents += dec[1] - '0';
    }
    return whole * 100 + cents;
}

std::optional<std::string> FormatDailyBase(Filler value) {
    if (value < 0)
        return std::nullopt;
    std::string digits = std::to_string(value / 100) + '.';
    const Filler cents = value % 100;
    digits += static_cast<char>('0' + cents / 10);
    digits += static_cast<char>('0' + cents % 10);
    // Nine characters hold at most 999999.99.
    if (digits.size() > 9)
        return std::nullopt;
    return std::string(9 - digits.size(), ' ') + digits;
}

std::optional<std::string> NormalizeDailyBase(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::string("     0,00");
    std::string typed(text);
    if (typed.find(',') == std::string::npos && typed.size() > 6)
        return std::nullopt;
    if (typed.front() == ',')
        typed.insert(typed.begin(), '0');
    const std::optional<Filler> value = ParseDailyBase(typed);
    if (!value)
        return std::nullopt;
    std::optional<std::string> shown = FormatDailyBase(*value);
    if (shown)
        (*shown)[shown->find('.')] = ','; // FormatDailyBase always writes the point
    return shown;
}

} // namespace dornave::domain
