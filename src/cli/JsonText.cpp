#include "cli/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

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

// As Qt escapes a text: quote, backslash and control characters; a surrogate outside a pair as
// \u; everything else as it is.
void AppendString(QString& out, const QString& text) {
    out += u'"';
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'"':
            out += u"\\\"";
            continue;
        case u'\\':
            out += u"\\\\";
            continue;
        case u'\b':
            out += u"\\b";
            continue;
        case u'\f':
            out += u"\\f";
            continue;
        case u'\n':
            out += u"\\n";
            continue;
        case u'\r':
            out += u"\\r";
            continue;
        case u'\t':
            out += u"\\t";
            continue;
        default:
            break;
        }
        if (c < 0x20) {
            AppendEscape(out, c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            out += QChar(c);
            out += text[++i];
        } else if (QChar::isSurrogate(c)) {
            AppendEscape(out, c);
        } else {
            out += QChar(c);
        }
    }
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

QString JsonObject::text() const {
    return u'{' + members_ + u'}';
}

} // namespace dornave::cli
