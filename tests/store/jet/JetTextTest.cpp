#include "store/jet/JetText.h"

#include <gtest/gtest.h>

#include <vector>

using dornave::store::jet::jetText;

TEST(JetText, DecodesStoredForms) {
    const struct {
        std::vector<unsigned char> bytes;
        QString text;
    } cases[] = {
        // compressed: Latin-1 range one byte each
        {{0xFF, 0xFE, 'N', 'a', 'g', 'y', ' ', 0xC9, 'v', 'a'}, QStringLiteral("Nagy Éva")},
        // Ő and Ű leave the one-byte range: 00 switches to UTF-16LE and back
        {{0xFF, 0xFE, 'S', 'Z', 0x00, 0x70, 0x01, 0x00, 'C', 'S', ' ', 0x00, 0x50, 0x01, 0x00, 'R',
          'S'},
         QStringLiteral("SZŰCS ŐRS")},
        // plain UTF-16LE, zero high bytes included
        {{'F', 0x00, 0x70, 0x01, 'Z', 0x00}, QStringLiteral("FŰZ")},
        // a character outside the BMP as a surrogate pair
        {{0x3D, 0xD8, 0x00, 0xDE}, QString::fromUtf8("\xF0\x9F\x98\x80")},
        // blanks kept as stored
        {{0xFF, 0xFE, ' ', ' ', '1', '4', '2', '5', '.', '0', '0'}, QStringLiteral("  1425.00")},
        // a stray last byte of a UTF-16 run is dropped
        {{'A', 0x00, 'B'}, QStringLiteral("A")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jetText(c.bytes.data(), int(c.bytes.size())), c.text) << c.text.toStdString();
}

TEST(JetText, EmptyIsNeverNull) {
    const unsigned char marker[] = {0xFF, 0xFE};
    for (int size : {0, 2}) {
        const QString text = jetText(marker, size);
        EXPECT_TRUE(text.isEmpty()) << size;
        EXPECT_FALSE(text.isNull()) << size;
    }
}
