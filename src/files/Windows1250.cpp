#include "files/Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace dornave::files {

namespace {

// The highest character the code page holds is U+2122 (™).
constexpr char32_t kTableEnd = 0x2123;

// The byte of each character beyond ASCII, 0 where the code page lacks it. Taken from Qt's codec
// itself, keeping only the characters that go there and back unchanged.
class Table {
public:
    Table() {
        bytes_.fill(0);
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            QStringDecoder decoder("windows-1250");
            const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
            if (decoder.hasError() || decoded.size() != 1)
                continue;
            const char32_t c = decoded.at(0).unicode();
            QStringEncoder encoder("windows-1250");
            const QByteArray back = encoder.encode(decoded);
            if (c >= 0x80 && c < kTableEnd && !encoder.hasError() && back == QByteArray(1, byte))
                bytes_[c] = byte;
        }
    }

    char operator[](char32_t c) const { return c < kTableEnd ? bytes_[c] : '\0'; }

private:
    std::array<char, kTableEnd> bytes_;
};

// The character starting at `at`, which moves past it; U+FFFFFFFF for a malformed sequence.
char32_t NextCharacter(std::string_view s, std::size_t& at) {
    constexpr char32_t kBad = 0xFFFFFFFF;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > s.size())
        return kBad;
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return kBad;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms and surrogates are not UTF-8.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return kBad;
    at += length;
    return c;
}

} // namespace

bool AppendWindows1250(std::string_view utf8, QByteArray& out) {
    static const Table table;
    const qsizetype start = out.size();
    const auto printable = [](char c) { return c >= 0x20 && c < 0x7F; };
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t end = at;
        while (end < utf8.size() && printable(utf8[end]))
            ++end;
        if (end > at) {
            out.append(utf8.data() + at, static_cast<qsizetype>(end - at));
            at = end;
            continue;
        }
        const char byte =
            static_cast<unsigned char>(utf8[at]) < 0x80 ? '\0' : table[NextCharacter(utf8, at)];
        if (byte == '\0') {
            out.truncate(start);
            return false;
        }
        out.append(byte);
    }
    return true;
}

} // namespace dornave::files
