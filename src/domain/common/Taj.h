#pragma once

#include <string_view>

namespace dornave::domain {

// Nine digits whose ninth is the check digit of the first eight (weights 3,7,3,7,…).
// "000000000" passes the digit check; the fields that take a TAJ refuse it separately.
bool IsValidTaj(std::string_view taj);

} // namespace dornave::domain
