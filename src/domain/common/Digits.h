#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dornave::domain {

// The value of a text made only of digits (at most 18 of them); anything else, the empty text
// included, gives nothing.
std::optional<std::int64_t> ParseDigits(std::string_view text);

} // namespace dornave::domain
