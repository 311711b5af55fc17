#pragma once

#include <string_view>

namespace dornave::domain {

// The captions of the system's messages, one catalogue for every window, run and command.
enum class Caption {
    Informacio,      // "Információ"
    InformacioUpper, // "INFORMÁCIÓ"
    Hiba,            // "HIBA"
    Kerdes,          // "KÉRDÉS"
    Figyelmeztetes,  // "Figyelmeztetés"
    None,            // a plain message
};

constexpr std::string_view CaptionText(Caption caption) {
    switch (caption) {
    case Caption::Informacio:
        return "Információ";
    case Caption::InformacioUpper:
        return "INFORMÁCIÓ";
    case Caption::Hiba:
        return "HIBA";
    case Caption::Kerdes:
        return "KÉRDÉS";
    case Caption::Figyelmeztetes:
        return "Figyelmeztetés";
    case Caption::None:
        break;
    }
    return {};
}

} // namespace dornave::domain
