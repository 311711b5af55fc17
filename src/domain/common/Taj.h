#pragma once

#include <string_view>

namespace dornave::domain {

// Nine digits whose ninth is the check digit of the first eight (weights 3,7,3,7,…).
// "000000000" passes the digit check; the fields that take a TAJ refuse it separately.
bool IsValidTaj(std::string_view taj);

// What a TAJ field accepts: a valid TAJ other than "000000000".
inline bool IsAcceptedTaj(std::string_view taj) {
    return taj != "000000000" && IsValidTaj(taj);
}

} // namespace dornave::domain
