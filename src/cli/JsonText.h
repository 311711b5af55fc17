#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <utility>

namespace dornave::cli {

// The members of a JSON object in the order they are written.
using JsonFields = QList<std::pair<QString, QJsonValue>>;

// The object on one line, compact, UTF-8 text as it is (no \u escapes beyond what JSON needs).
QString JsonObjectLine(const JsonFields& fields);

} // namespace dornave::cli
