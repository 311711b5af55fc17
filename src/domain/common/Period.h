#pragma once

#include <string_view>

namespace dornave::domain {

// Quarter 1..4; anything else gives an empty text.
std::string_view QuarterName(int quarter); // "ELSŐ" … "NEGYEDIK"
std::string_view QuarterEnd(int quarter);  // "03.31" … "12.31"

} // namespace dornave::domain
