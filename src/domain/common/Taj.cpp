/*
 * Checks the form and check digit of a TAJ.
 */
#include "domain/common/Taj.h"

namespace dornave::domain {

bool IsValidTaj(std::string_view taj) {
    if (taj.size() != 9)
        return false;
    int sum = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        if (taj[i] < '0' || taj[i] > '9')
            return false;
        if (i < 8)
            sum += (taj[i] - '0') * (i % 2 == 0 ? 3 : 7);
    }
    // For 12345678 the weighted sum is 188, so the ninth digit must be 8.
    return sum % 10 == taj[8] - '0';
}

} // namespace dornave::domain
