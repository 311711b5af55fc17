/*
 * Converts texts, singly or as a list, between the domain's UTF-8 strings and Qt's.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace dornave {

// The one crossing between the domain's UTF-8 texts and Qt's.
inline QString ToQString(std::string_view text) {
    // The length is passed because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

inline QStringList ToQStringList(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& text : texts)
        list << ToQString(text);
    return list;
}

} // namespace dornave
