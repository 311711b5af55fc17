#pragma once

#include <string_view>

namespace dornave::domain {

// Fixed-width fields pad with blanks; these read them.
inline bool IsBlank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// The text without the blanks around it.
inline std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace dornave::domain
