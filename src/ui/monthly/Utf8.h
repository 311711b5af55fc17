#pragma once

#include <QString>

#include <string_view>

namespace dornave::ui {

// A text of the monthly rules (UTF-8) as the windows show it.
inline QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace dornave::ui
