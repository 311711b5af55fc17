/*
 * Holds AppendWindows1250 to Qt's windows-1250 codec. The first test walks the single-byte values
 * and demands the codec's byte back; the second feeds text the function must refuse, then a
 * Hungarian phrase it must accept. In both loops the buffer starts filled, so appending can be
 * told from overwriting.
 */
#include "files/Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

using dornave::files::AppendWindows1250;

// Every character the code page holds comes out as Qt's codec writes it.
TEST(Windows1250, EveryCharacterOfTheCodePageIsTheCodecsByte) {
    for (int b = 0x20; b <= 0xFF; ++b) {
        // Delete is skipped because the next test requires it to be refused.
        if (b == 0x7F)
            continue;
        const char byte = static_cast<char>(b);
        QStringDecoder decoder("windows-1250");
        // Only a byte that survives decoding and encoding unchanged serves as an expectation. 0x80
        // decodes to €, three bytes in UTF-8, and out must end as x followed by 0x80.
        const QString text = decoder.decode(QByteArrayView(&byte, 1));
        QStringEncoder encoder("windows-1250");
        const QByteArray expected = encoder.encode(text);
        if (decoder.hasError() || encoder.hasError() || expected != QByteArray(1, byte))
            continue; // a byte the code page leaves undefined
        QByteArray out("x");
        EXPECT_TRUE(AppendWindows1250(text.toStdString(), out)) << b;
        EXPECT_EQ(out, "x" + expected) << b;
    }
}

// What the codec must name is left to it, and nothing is appended.
TEST(Windows1250, ControlsForeignCharactersAndBrokenTextAreLeftToTheCodec) {
    // The NUL case passes its length, since a plain literal would end at the zero byte.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"line break", "Kiss\nÉva"},
        {"tab", "a\tb"},
        {"NUL", std::string("a\0b", 3)},
        {"delete", "a\x7F"},
        {"a letter the code page lacks", "Kovács Ā"},
        {"a sign beyond the code page", "≠"},
        {"a cut sequence", "\xC3"},
        {"a lone continuation byte", "a\x80"},
        {"an overlong form", "\xC0\xAF"},
        {"a surrogate", "\xED\xA0\x80"},
    };
    for (const auto& c : cases) {
        QByteArray out("előtte");
        EXPECT_FALSE(AppendWindows1250(c.text, out)) << c.name;
        EXPECT_EQ(out, QByteArray("előtte")) << c.name;
    }
    QByteArray out;
    EXPECT_TRUE(AppendWindows1250("Árvíztűrő tükörfúrógép €", out));
    EXPECT_EQ(out, QByteArray("\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \x80"));
}
