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

QString JsonObjectLine(const JsonFields& fields) {
    QStringList members;
    for (const auto& [name, value] : fields)
        members << ValueText(name) + u':' + ValueText(value);
    return u'{' + members.join(u',') + u'}';
}

} // namespace dornave::cli
