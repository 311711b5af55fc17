#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace dornave::cli {

// A JSON object whose members keep the order they were added in, written compact on one line.
// Texts stay UTF-8 as they are (no \u escapes beyond what JSON needs).
class JsonObject {
public:
    JsonObject& add(const QString& key, const QJsonValue& value);
    JsonObject& add(const QString& key, const JsonObject& object);
    QString text() const;

private:
    QStringList members_;
};

} // namespace dornave::cli
