#include "domain/common/Period.h"

#include <array>

namespace dornave::domain {

namespace {
constexpr std::array<std::string_view, 4> kNames{"ELSŐ", "MÁSODIK", "HARMADIK", "NEGYEDIK"};
constexpr std::array<std::string_view, 4> kEnds{"03.31", "06.30", "09.30", "12.31"};
} // namespace

std::string_view QuarterName(int quarter) {
    return quarter >= 1 && quarter <= 4 ? kNames[quarter - 1] : std::string_view{};
}

std::string_view QuarterEnd(int quarter) {
    return quarter >= 1 && quarter <= 4 ? kEnds[quarter - 1] : std::string_view{};
}

} // namespace dornave::domain
