#include "cli/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <iterator>
#include <utility>

namespace dornave::cli {

namespace {

// Qt writes documents only: the value goes into a one-element array, whose brackets are cut off.
// The path of the values every record line does not have.
QString QtValueText(const QJsonValue& value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Four lower-case hex digits, as Qt escapes a character.
void AppendEscape(QString& out, char16_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += u"\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += QLatin1Char(kHex[(c >> shift) & 0xF]);
}

// The characters JSON writes as a backslash and a letter, and their letters.
constexpr std::pair<char16_t, char16_t> kShortEscapes[] = {
    {u'"', u'"'},  {u'\\', u'\\'}, {u'\b', u'b'}, {u'\f', u'f'},
    {u'\n', u'n'}, {u'\r', u'r'},  {u'\t', u't'}};

// As Qt escapes a text: quote, backslash and control characters; a surrogate outside a pair as
// \u; everything else as it is.
void AppendString(QString& out, const QString& text) {
    out += u'"';
    const qsizetype n = text.size();
    qsizetype plain = 0; // the first character not yet written
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\' && !QChar::isSurrogate(c))
            continue;
        out.append(text.constData() + plain, i - plain);
        const auto* shortEscape = std::find_if(std::begin(kShortEscapes), std::end(kShortEscapes),
                                               [c](const auto& e) { return e.first == c; });
        if (shortEscape != std::end(kShortEscapes)) {
            out += u'\\';
            out += QChar(shortEscape->second);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += QChar(c);
            out += text[++i];
        } else { // another control character, or a surrogate outside a pair
            AppendEscape(out, c);
        }
        plain = i + 1;
    }
    out.append(text.constData() + plain, n - plain);
    out += u'"';
}

void AppendValue(QString& out, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        out += u"null";
        return;
    case QJsonValue::Bool:
        out += value.toBool() ? u"true" : u"false";
        return;
    case QJsonValue::String:
        AppendString(out, value.toString());
        return;
    case QJsonValue::Array: {
        out += u'[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += u',';
            AppendValue(out, array.at(i));
        }
        out += u']';
        return;
    }
    case QJsonValue::Double:
        // A whole number is kept as one and written with its digits.
        if (const QVariant number = value.toVariant(); number.typeId() == QMetaType::LongLong) {
            out += QString::number(number.toLongLong());
            return;
        }
        break;
    default:
        break;
    }
    out += QtValueText(value);
}

} // namespace

void JsonObject::startMember(const QString& key) {
    if (!members_.isEmpty())
        members_ += u',';
    else
        members_.reserve(256); // a record's line, without growing it member by member
    AppendString(members_, key);
    members_ += u':';
}

JsonObject& JsonObject::add(const QString& key, const QJsonValue& value) {
    startMember(key);
    AppendValue(members_, value);
    return *this;
}

JsonObject& JsonObject::add(const QString& key, const JsonObject& object) {
    startMember(key);
    members_ += object.text();
    return *this;
}

JsonObject& JsonObject::add(const QString& key, const std::vector<std::string>& texts) {
    startMember(key);
    members_ += u'[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            members_ += u',';
        AppendString(members_, QString::fromStdString(texts[i]));
    }
    members_ += u']';
    return *this;
}

QString JsonObject::text() const {
    return u'{' + members_ + u'}';
}

} // namespace dornave::cli
