#pragma once

#include <QJsonValue>
#include <QString>

#include <string>
#include <vector>

namespace dornave::cli {

// A JSON object whose members keep the order they were added in, written compact on one line.
// Texts stay UTF-8 as they are (no \u escapes beyond what JSON needs), byte for byte as Qt's own
// writer puts them.
class JsonObject {
public:
    JsonObject& add(const QString& key, const QJsonValue& value);
    JsonObject& add(const QString& key, const JsonObject& object);
    // An array of texts (UTF-8), as Qt writes a QJsonArray of them.
    JsonObject& add(const QString& key, const std::vector<std::string>& texts);
    QString text() const;

private:
    void startMember(const QString& key);

    QString members_;
};

} // namespace dornave::cli
