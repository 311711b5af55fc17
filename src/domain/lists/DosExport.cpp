/*
 * Turns the bytes of a fixed-width export into typed rows, or into one refusal for the whole file.
 * The bytes are first cut into lines, the length of the first line decides whether the layout is
 * accepted, and each line is then read as a deletion or as a case. Fields are cut by position from
 * the raw single-byte text and converted to UTF-8 only afterwards, because accented letters take
 * more bytes there and would shift the positions. A field reader that fails throws, and the
 * parser's loop turns that into a refusal naming line, field and positions.
 */
#include "domain/lists/DosExport.h"

#include "domain/common/Blanks.h"
#include "domain/common/Digits.h"
#include "domain/common/Money.h"

#include <algorithm>
#include <array>

namespace dornave::domain::lists {

namespace {

// Code points of the bytes 0x80-0xFF of Windows-1250.
constexpr std::array<char16_t, 128> kCp1250High{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

constexpr char kDeletionMark = '7';
// Counted from 1 like the field positions. On a case line this place lies inside the name (30 to
// 79), so the digit there is what tells the two layouts apart.
constexpr std::size_t kDeletionMarkAt = 45;
constexpr char kCtrlZ = '\x1A';

// Thrown while a line is read; becomes the refusal of the whole file.
struct Unreadable {
    // Points at the string literal the reader passed in, so it stays valid while the exception
    // unwinds.
    const char* field;
    int from, to;
};

// One line, read by 1-based positions.
class Line {
public:
    explicit Line(std::string_view text) : text_(text) {}

    // Both ends are inclusive: 16 to 20 becomes substr(15, 5). The result is a view into the
    // file's bytes and must not outlive them.
    std::string_view raw(const char* field, int from, int to) const {
        // Only the first line has its total length checked, so this test is what catches a later
        // line that is too short. It also keeps the substr below within range.
        if (text_.size() < std::size_t(to))
            throw Unreadable{field, from, to};
        return text_.substr(std::size_t(from - 1), std::size_t(to - from + 1));
    }
    std::string text(const char* field, int from, int to) const {
        return Cp1250ToUtf8(raw(field, from, to));
    }
    std::optional<std::string> optionalText(const char* field, int from, int to) const {
        // A blank field is allowed but an absent one is not: a line that ends before `to` still
        // throws here.
        const std::string_view r = raw(field, from, to);
        if (IsBlank(r))
            return std::nullopt;
        return Cp1250ToUtf8(r);
    }
    // A one-character code; "0" when blank.
    std::string code(const char* field, int at) const {
        const std::string_view r = raw(field, at, at);
        return r == " " ? std::string("0") : Cp1250ToUtf8(r);
    }
    std::int64_t number(const char* field, int from, int to) const {
        std::string_view digits = Trimmed(raw(field, from, to));
        // The sign is taken off before the digits are parsed and put back at the end, so "-12" is
        // parsed as 12 and returned as -12.
        const bool negative = !digits.empty() && digits.front() == '-';
        if (negative)
            digits.remove_prefix(1);
        const auto value = ParseDigits(digits);
        if (!value)
            throw Unreadable{field, from, to};
        return negative ? -*value : *value;
    }
    int count(const char* field, int from, int to) const {
        // The cast loses nothing for the fields read this way, as the widest of them, `sorszam`,
        // has five characters.
        return static_cast<int>(number(field, from, to));
    }
    Date date(const char* field, int from) const {
        const std::string_view r = raw(field, from, from + 7);
        // The file writes dates without separators, so dots are put in before parsing: "20100315"
        // becomes "2010.03.15".
        std::string dotted;
        dotted.append(r.substr(0, 4))
            .append(".")
            .append(r.substr(4, 2))
            .append(".")
            .append(r.substr(6, 2));
        const auto d = ReadDate(dotted);
        if (!d)
            throw Unreadable{field, from, from + 7};
        return *d;
    }
    std::optional<Date> optionalDate(const char* field, int from) const {
        if (IsBlank(raw(field, from, from + 7)))
            return std::nullopt;
        return date(field, from);
    }
    // The period key: a four-digit year and a quarter 1-4, as the period log takes them.
    std::string year(const char* field, int from) const {
        const std::string_view r = raw(field, from, from + 3);
        // The digits are only checked. The text itself is returned, so the key keeps its four
        // characters.
        if (!ParseDigits(r))
            throw Unreadable{field, from, from + 3};
        return std::string(r);
    }
    std::string quarter(const char* field, int at) const {
        const std::string_view r = raw(field, at, at);
        // r[0] exists because raw() has already thrown if the position lies past the end of the
        // line.
        if (r[0] < '1' || r[0] > '4')
            throw Unreadable{field, at, at};
        return std::string(r);
    }
    bool isDeletion() const {
        return text_.size() >= kDeletionMarkAt && text_[kDeletionMarkAt - 1] == kDeletionMark;
    }
    std::string_view whole() const { return text_; }

private:
    std::string_view text_;
};

// Six digits of forints, a skipped character, two of fillér: the stored nine-character form.
std::string DailyBase(const Line& line) {
    // Position 163 is never looked at, so it does not matter which decimal separator stands there.
    // "  1425" and "00" are joined as "1425.00".
    const std::string_view whole = line.raw("tap_alap", 157, 162);
    const std::string_view cents = line.raw("tap_alap", 164, 165);
    std::optional<Filler> value;
    // Two blank parts mean a base of zero. If just one part is blank, `value` stays empty and the
    // field is refused below, as is an amount that cannot be formatted.
    if (IsBlank(whole) && IsBlank(cents))
        value = 0;
    else if (!IsBlank(whole) && !IsBlank(cents))
        value = ParseDailyBase(std::string(Trimmed(whole)) + '.' + std::string(cents));
    const auto stored = value ? FormatDailyBase(*value) : std::nullopt;
    if (!stored)
        throw Unreadable{"tap_alap", 157, 165};
    return *stored;
}

// Reads the fields from left to right, so when several are bad the refusal names the leftmost one.
// Keep that order when adding a field.
DosCase ReadCase(const Line& l) {
    DosCase c;
    c.ev = l.year("ev", 11);
    c.negyed = l.quarter("negyed", 15);
    c.sorszam = l.count("sorszam", 16, 20);
    c.taj = l.text("taj", 21, 29);
    c.nev = l.optionalText("nev", 30, 79);
    c.nem = l.text("nem", 80, 80);
    c.szul_dat = l.date("szul_dat", 81);
    // A one-digit code is right-aligned in its two characters: " 7" is stored as "7", while "16"
    // is kept whole.
    const std::string_view type = l.raw("bizt_jogv_tip", 89, 90);
    c.bizt_jogv_tip = Cp1250ToUtf8(type[0] == ' ' ? type.substr(1) : type);
    c.feor_kod = l.optionalText("feor_kod", 91, 94);
    c.ker_kat = l.text("ker_kat", 95, 95);
    c.ker_kezd = l.date("ker_kezd", 96);
    c.ker_veg = l.date("ker_veg", 104);
    c.betegszab = l.count("betegszab", 112, 113);
    c.hatvan = l.count("hatvan", 114, 116);
    c.hetven = l.count("hetven", 117, 119);
    c.korhazi = l.count("korhazi", 120, 122);
    c.baleseti = l.count("baleseti", 123, 125);
    c.szamf_ossz = l.number("szamf_ossz", 126, 132);
    c.akt_passz = l.code("akt_passz", 133);
    c.passz_nap = l.count("passz_nap", 134, 136);
    c.tap_jel = l.code("tap_jel", 137);
    c.gy_taj = l.optionalText("gy_taj", 138, 146);
    c.gy_szul_dat = l.optionalDate("gy_szul_dat", 147);
    c.egyeb_jogv = l.optionalText("egyeb_jogv", 155, 155);
    c.ell_tip = l.optionalText("ell_tip", 156, 156);
    c.tap_alap = DailyBase(l);
    c.tp_osszeg = l.number("tp_osszeg", 166, 173);
    return c;
}

DosDeletion ReadDeletion(const Line& l) {
    // Year and quarter are copied as plain text here, without the digit and range checks a case
    // line gets. Only `sorszam` has to be numeric.
    return {l.text("ev", 11, 14), l.text("negyed", 15, 15), l.count("sorszam", 16, 20),
            l.text("k_ev", 121, 124), l.text("k_nev", 125, 125)};
}

// The file's lines up to a Ctrl-Z, without their line ends and without empty lines at the end.
std::vector<std::string_view> Lines(std::string_view bytes) {
    // With no Ctrl-Z, find returns npos and substr keeps the whole input.
    bytes = bytes.substr(0, bytes.find(kCtrlZ));
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Empty lines between others are kept, so an index plus one is still the line number in
        // the file. Such a line later fails as a case line that is too short.
        lines.push_back(line);
        // The npos case needs its own branch: npos + 1 wraps to 0, and the loop would take the
        // same last line forever.
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

std::string Cp1250ToUtf8(std::string_view bytes) {
    // Pure ASCII is the same in both encodings, so such text is copied unchanged.
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; }))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        const char32_t c = byte < 0x80 ? byte : kCp1250High[byte - 0x80];
        // UTF-8 takes one byte below 0x80, two below 0x800 and three above that. Code point
        // 0x0151, for example, gives 0xC5 0x91. No four-byte form is needed because the table's
        // entries are 16 bits wide.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string DosRefusal::text() const {
    switch (reason) {
    case Reason::WrongVersion:
        return "Csak 3.0/4.0 verziójú állomány importálható!";
    case Reason::NoCases:
        return "Az import fájl egyetlen esetet sem tartalmaz, nem lett importálva semmi!";
    case Reason::Unconvertible:
        // Leaves the switch for the message below, the only one that uses the line, field,
        // positions and value.
        break;
    }
    return "Az import fájl " + std::to_string(line) + ". sorának " + field + " mezője (" +
           std::to_string(from) + "–" + std::to_string(to) + ". karakter: „" + value +
           "”) nem alakítható át. Az importálás leállt, nem lett importálva semmi!";
}

std::variant<DosExport, DosRefusal> ParseDosExport(std::string_view bytes) {
    const std::vector<std::string_view> lines = Lines(bytes);
    // The size is counted in raw bytes without the line end, which equals characters in this
    // single-byte encoding.
    if (lines.empty() || lines.front().size() != kDosFirstLineLength)
        return DosRefusal{DosRefusal::Reason::WrongVersion};
    DosExport result;
    // Taken from the first line alone; the same characters on later lines are not compared with
    // it. The first line is also a data row, which is why the loop below starts at 0.
    result.employerCode = Cp1250ToUtf8(lines.front().substr(0, 10));
    result.cases.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line line(lines[i]);
        try {
            if (line.isDeletion())
                result.deletions.push_back(ReadDeletion(line));
            else
                result.cases.push_back(ReadCase(line));
        } catch (const Unreadable& u) {
            const std::string_view w = line.whole();
            // Clamped because substr throws when it starts past the end. For a line of 100
            // characters and a field at 112, `from` becomes 100 and the reported value is empty.
            const std::size_t from = std::min(w.size(), std::size_t(u.from - 1));
            // Returning here drops the rows collected so far, so the caller gets either the
            // complete file or none of it.
            return DosRefusal{DosRefusal::Reason::Unconvertible,
                              static_cast<int>(i + 1),
                              u.field,
                              u.from,
                              u.to,
                              Cp1250ToUtf8(w.substr(from, std::size_t(u.to - u.from + 1)))};
        }
    }
    // Deletions alone are not enough: a file holding nothing else is refused too.
    if (result.cases.empty())
        return DosRefusal{DosRefusal::Reason::NoCases};
    return result;
}

} // namespace dornave::domain::lists
