#include "cli/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace dornave::cli {

namespace {

// Qt writes documents only: the value goes into a one-element array, whose brackets are cut off.
QString ValueText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

JsonObject& JsonObject::add(const QString& key, const QJsonValue& value) {
    members_ << ValueText(key) + u':' + ValueText(value);
    return *this;
}

JsonObject& JsonObject::add(const QString& key, const JsonObject& object) {
    members_ << ValueText(key) + u':' + object.text();
    return *this;
}

QString JsonObject::text() const {
    return u'{' + members_.join(u',') + u'}';
}

} // namespace dornave::cli
