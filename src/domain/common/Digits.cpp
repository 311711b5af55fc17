/*
 * Converts digit-only text to a number, refusing signs and blanks.
 */
#include "domain/common/Digits.h"

namespace dornave::domain {

std::optional<std::int64_t> ParseDigits(std::string_view text) {
    // Eighteen digits always fit std::int64_t, so the loop cannot overflow.
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace dornave::domain
