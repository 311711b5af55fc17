/*
 * Compares the JSON text that JsonObject writes with what QJsonDocument writes in compact form for
 * the same key and value. Qt's output is the reference for escaping and numbers; member order is
 * checked against literal text instead, because QJsonObject sorts its keys and could not show the
 * order of adding.
 */
#include "cli/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <limits>

namespace dornave::cli {
namespace {

// What Qt's own writer makes of a one-member object.
QString QtText(const QString& key, const QJsonValue& value) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{key, value}}).toJson(QJsonDocument::Compact));
}

QString OurText(const QString& key, const QJsonValue& value) {
    return JsonObject().add(key, value).text();
}

// Every character of the basic plane, and the surrogates alone, paired, reversed and at the end.
TEST(JsonTextTest, TextsAsQtWritesThem) {
    QString every;
    // The counter is wider than char16_t, which would wrap after 0xFFFF and never end the loop. In
    // this ascending run only 0xDBFF followed by 0xDC00 makes a valid pair.
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        every += QChar(char16_t(c));
    const QString texts[] = {every,
                             QString(),
                             QStringLiteral("Árvíztűrő \"tükör\" \\ fúró\n\t\r\b\f"),
                             QString::fromUcs4(U"\U0001F600 vége"),
                             QString(QChar(0xD83D)),
                             QString(QChar(0xDE00)) + QChar(0xD83D) + u'x',
                             QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00)};
    for (const QString& text : texts) {
        EXPECT_EQ(OurText(QStringLiteral("k"), text), QtText(QStringLiteral("k"), text));
        // The same texts serve as keys, so names must be escaped like values.
        EXPECT_EQ(OurText(text, true), QtText(text, true));
    }
}

TEST(JsonTextTest, OtherValuesAsQtWritesThem) {
    // The largest qint64 has no exact double, so it shows whether integers are kept as integers.
    const QJsonValue values[] = {
        QJsonValue(QJsonValue::Null),
        false,
        qint64(0),
        qint64(-1),
        std::numeric_limits<qint64>::max(),
        std::numeric_limits<qint64>::min(),
        42,
        0.5,
        1e300,
        -2.25,
        QJsonArray{QStringLiteral("a\"b"), 1, QJsonValue::Null, QJsonArray{}},
        QJsonObject{{QStringLiteral("b"), 1}, {QStringLiteral("a"), QStringLiteral("x")}},
    };
    for (const QJsonValue& value : values)
        EXPECT_EQ(OurText(QStringLiteral("v"), value), QtText(QStringLiteral("v"), value));
}

TEST(JsonTextTest, MembersInTheOrderAdded) {
    JsonObject inner;
    // "z" before "a" would come out reversed if the members were sorted.
    inner.add(QStringLiteral("z"), 1).add(QStringLiteral("a"), QStringLiteral("é"));
    JsonObject outer;
    outer.add(QStringLiteral("b"), true)
        .add(QStringLiteral("inner"), inner)
        .add(QStringLiteral("a"), QJsonValue::Null);
    EXPECT_EQ(outer.text(),
              QStringLiteral("{\"b\":true,\"inner\":{\"z\":1,\"a\":\"é\"},\"a\":null}"));
    EXPECT_EQ(JsonObject().text(), QStringLiteral("{}"));
}

} // namespace
} // namespace dornave::cli
