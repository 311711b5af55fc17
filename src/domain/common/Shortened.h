#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace dornave::domain {

// A value shown in a message: its first `kShownCharacters` characters followed by "…" when it is
// longer, so that a huge bad value does not bury the message. UTF-8 in and out, cut between
// characters.
inline constexpr std::size_t kShownCharacters = 40;

inline std::string Shortened(std::string_view utf8) {
    std::size_t chars = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80)
            continue;
        if (chars++ == kShownCharacters)
            return std::string(utf8.substr(0, at)) + "…";
    }
    return std::string(utf8);
}

} // namespace dornave::domain
