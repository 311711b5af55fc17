/*
 * Turns rows of report values into fixed-width text records by walking a layout's fields in order
 * and writing each by its rule, until the first fault gives an error naming record, column and
 * value. A row may be a map looked up by column name, or values by position through a BoundLayout;
 * both end in the same field loop, RenderFields. The quarterly renderer keeps state between rows:
 * its layout error must be checked first, columns bound before their rows are rendered, and
 * watched serials set before any serial is noted. The functions at the end drive it, or the map
 * form, over whole lists of rows.
 */
#include "domain/report/Renderer.h"

#include "domain/common/Blanks.h"
#include "domain/common/Shortened.h"
#include "domain/report/LayoutBuild.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace dornave::domain::report {

namespace {

// A field is written straight into its record; on a fault the record is given up.
using Fault = std::optional<RenderFault>;

// Widths count characters, not bytes: the file is single-byte, the text here is UTF-8.
std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are not counted: "ő" is the two bytes
    // C5 91 and counts as one character.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

void AppendBlanks(const Field& f, std::string& out) {
    out.append(static_cast<std::size_t>(f.width), ' ');
}

// A value that counts as no value: null, or text of blanks only.
bool IsEmpty(const std::optional<ReportValue>& v) {
    if (!v)
        return true;
    const auto* s = std::get_if<std::string>(&*v);
    return s && IsBlank(*s);
}

// The value as messages and record names show it. Null becomes an empty text, which
// RenderError::Message leaves out.
std::string ValueText(const std::optional<ReportValue>& v) {
    if (!v)
        return {};
    if (const auto* s = std::get_if<std::string>(&*v))
        return *s;
    if (const auto* n = std::get_if<std::int64_t>(&*v))
        return std::to_string(*n);
    const auto& d = std::get<ReportDate>(*v);
    // Large enough even for a date that is not valid: a year takes at most six characters with its
    // sign, month and day at most three digits, so 14 with the hyphens, plus the terminating zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

// Whether a text fills its field exactly.
Fault LengthFault(const Field& f, std::string_view s) {
    // For a width of 9, ten characters give TooLong and eight give WrongLength; nothing is cut or
    // padded here.
    const std::size_t n = CharCount(s);
    if (n > static_cast<std::size_t>(f.width))
        return RenderFault::TooLong;
    if (n < static_cast<std::size_t>(f.width))
        return RenderFault::WrongLength;
    return std::nullopt;
}

Fault AppendExact(const Field& f, std::string_view s, std::string& out) {
    // Checked before anything is appended, so a refused text leaves `out` as it was.
    if (const Fault fault = LengthFault(f, s))
        return fault;
    out += s;
    return std::nullopt;
}

// The text of a value that is not empty; nullptr for a number or a date.
const std::string* TextOf(const std::optional<ReportValue>& v) {
    // Dereferences the optional, so a caller must have ruled out null with IsEmpty first.
    return std::get_if<std::string>(&*v);
}

Fault RenderText(const Field& f, const std::optional<ReportValue>& v, std::string& out) {
    if (IsEmpty(v)) {
        // The fill is written without a length check: it must have exactly `width` characters in
        // the layout, or the later fields of the record shift.
        if (f.fill.empty())
            AppendBlanks(f, out);
        else
            out += f.fill;
        return std::nullopt;
    }
    const std::string* s = TextOf(v);
    if (!s)
        return RenderFault::WrongType;
    return AppendExact(f, *s, out);
}

bool AllDigits(std::string_view s) {
    // An empty text does not count as digits. IsAmountText relies on this to refuse ".50", which
    // has nothing before the point.
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

Fault RenderDigits(const Field& f, const std::optional<ReportValue>& v, std::string& out) {
    // An empty value follows the rule for texts, so a fill set in the layout applies here too.
    if (IsEmpty(v))
        return RenderText(f, v, out);
    const std::string* s = TextOf(v);
    if (!s)
        return RenderFault::WrongType;
    // Length is tested before content: "12A" in a field of nine is reported as WrongLength, not as
    // NotDigits.
    if (const Fault fault = LengthFault(f, *s))
        return fault;
    if (!AllDigits(*s))
        return RenderFault::NotDigits;
    out += *s;
    return std::nullopt;
}

// A daily base as the store keeps it: blanks, then digits, a point and two decimals.
bool IsAmountText(std::string_view s) {
    // For a text of blanks only the search gives npos; the minimum turns that into an empty view,
    // where substr would otherwise throw.
    const std::string_view t = s.substr(std::min(s.find_first_not_of(' '), s.size()));
    const auto point = t.find('.');
    // The point and two decimals make three characters: "  1234.50" loses its blanks, has 7
    // characters and the point at 4, and 7 - 4 = 3. "12.5" leaves 2 and is refused.
    return point != std::string_view::npos && t.size() - point == 3 &&
           AllDigits(t.substr(0, point)) && AllDigits(t.substr(point + 1));
}

// Writes a code of one or two characters right-aligned, so "7" becomes " 7". The limit is the
// literal 2 while an empty value takes the field's width in blanks, so a field with this rule must
// be two wide.
Fault RenderCode2(const Field& f, const std::optional<ReportValue>& v, std::string& out) {
    if (IsEmpty(v)) {
        AppendBlanks(f, out);
        return std::nullopt;
    }
    const std::string* s = TextOf(v);
    if (!s)
        return RenderFault::WrongType;
    const std::string_view code = Trimmed(*s);
    const std::size_t n = CharCount(code);
    if (n > 2)
        return RenderFault::TooLong;
    if (n == 1)
        out += ' ';
    out += code;
    return std::nullopt;
}

// A daily base of exactly the field's width. `tap_alap` of eight characters lost its leading
// blank somewhere; with `restoreBlank` one is put back.
Fault RenderAmount(const Field& f, const std::optional<ReportValue>& v, bool restoreBlank,
                   std::string& out) {
    if (IsEmpty(v)) {
        AppendBlanks(f, out);
        return std::nullopt;
    }
    const std::string* s = TextOf(v);
    if (!s)
        return RenderFault::WrongType;
    // In a field of nine, "12345.67" has eight characters and is written as " 12345.67". Without
    // `restoreBlank` the same text is a WrongLength, and a text two characters short is refused in
    // both cases.
    const bool short1 = restoreBlank && CharCount(*s) == static_cast<std::size_t>(f.width) - 1;
    if (!short1)
        if (const Fault fault = LengthFault(f, *s))
            return fault;
    // The restored blank does not excuse the form: a text one character short must still be an
    // amount.
    if (!IsAmountText(*s))
        return RenderFault::NotAmount;
    if (short1)
        out += ' ';
    out += *s;
    return std::nullopt;
}

// Sign and decimal digits (without leading zeros) of a whole number given as a number or as text.
struct Digits {
    bool negative = false;
    std::string digits;
};

std::optional<Digits> SplitNumber(const ReportValue& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) {
        const bool negative = *n < 0;
        // Negated as unsigned because the smallest 64-bit integer has no positive counterpart: its
        // magnitude 9223372036854775808 fits only the unsigned type.
        const auto magnitude =
            negative ? 0 - static_cast<std::uint64_t>(*n) : static_cast<std::uint64_t>(*n);
        return Digits{negative, std::to_string(magnitude)};
    }
    const auto* s = std::get_if<std::string>(&v);
    if (!s)
        return std::nullopt;
    std::string_view t = *s;
    const bool negative = !t.empty() && t.front() == '-';
    if (negative)
        t.remove_prefix(1);
    // No blanks, plus sign or decimals are accepted, and a lone "-" is refused because nothing is
    // left after the sign.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Leading zeros are dropped so that they do not count against the field's width: "0042" gives
    // "42", and "000" keeps a single "0".
    const auto first = t.find_first_not_of('0');
    return Digits{negative, std::string(first == std::string_view::npos ? "0" : t.substr(first))};
}

Fault RenderNumber(const Field& f, const std::optional<ReportValue>& v, std::string& out) {
    // No value is written as zeros, unlike the text, date and amount rules, which leave blanks. A
    // serial must therefore be tested for emptiness before it comes here.
    if (IsEmpty(v)) {
        out.append(static_cast<std::size_t>(f.width), '0');
        return std::nullopt;
    }
    // SplitNumber would also refuse a date, but the fault would then read NotNumber instead of
    // WrongType.
    if (std::holds_alternative<ReportDate>(*v))
        return RenderFault::WrongType;
    const auto number = SplitNumber(*v);
    if (!number)
        return RenderFault::NotNumber;
    // Only SignedNumber has room for a sign; a negative serial or plain counter ends here.
    if (number->negative && f.rule != Rule::SignedNumber)
        return RenderFault::Negative;
    // The sign takes one place of the width and stands before the zeros: -42 in a field of five
    // has room 4, so it is written as '-', "00", "42", that is "-0042".
    const std::size_t room = static_cast<std::size_t>(f.width) - (number->negative ? 1 : 0);
    if (number->digits.size() > room)
        return RenderFault::TooLong;
    if (number->negative)
        out += '-';
    out.append(room - number->digits.size(), '0');
    out += number->digits;
    return std::nullopt;
}

// Dates arrive as dates or as the store's ISO text "yyyy-mm-dd".
std::optional<ReportDate> AsDate(const ReportValue& v) {
    if (const auto* d = std::get_if<ReportDate>(&v))
        return d->ok() ? std::optional(*d) : std::nullopt;
    const auto* s = std::get_if<std::string>(&v);
    // With the length fixed at ten and the hyphens in place, the loop below can take year, month
    // and day by index alone.
    if (!s || s->size() != 10 || (*s)[4] != '-' || (*s)[7] != '-')
        return std::nullopt;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    for (std::size_t i = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        const char c = (*s)[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        if (i < 4)
            y = y * 10 + digit;
        else if (i < 7)
            m = m * 10 + static_cast<unsigned>(digit);
        else
            d = d * 10 + static_cast<unsigned>(digit);
    }
    const ReportDate date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
    // Digits in the right places are not enough: "2023-02-30" reads as numbers but is no day of
    // the calendar.
    return date.ok() ? std::optional(date) : std::nullopt;
}

// `value` in `digits` decimal digits with leading zeros.
void AppendDigits(unsigned value, int digits, std::string& out) {
    // Room for four digits, so `digits` must not exceed 4. Filled from the right: 7 in two digits
    // gives "07". Higher digits of a value too large would be dropped, so callers pass values
    // already known to fit.
    char buf[4];
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        buf[i] = static_cast<char>('0' + value % 10);
    out.append(buf, static_cast<std::size_t>(digits));
}

Fault RenderDate(const Field& f, const std::optional<ReportValue>& v, std::string& out) {
    if (IsEmpty(v)) {
        AppendBlanks(f, out);
        return std::nullopt;
    }
    // A number is the wrong type for a date, while a text that does not read as one is a BadDate
    // below.
    if (std::holds_alternative<std::int64_t>(*v))
        return RenderFault::WrongType;
    const auto date = AsDate(*v);
    // Year 0 stands for "no date", so one range test refuses both an unreadable value and a year
    // that does not fit four digits. It also keeps `date` from being dereferenced when it is not
    // set.
    const int year = date ? static_cast<int>(date->year()) : 0;
    if (year < 1 || year > 9999)
        return RenderFault::BadDate;
    AppendDigits(static_cast<unsigned>(year), 4, out);
    // 1985-03-07 is written as "19850307" under Date and as "1985" under the other rule,
    // BirthYear. The field's width is not consulted, so the layout has to give 8 and 4.
    if (f.rule == Rule::Date) {
        AppendDigits(static_cast<unsigned>(date->month()), 2, out);
        AppendDigits(static_cast<unsigned>(date->day()), 2, out);
    }
    return std::nullopt;
}

// Every column other than `ado` and `nyilv_szam` yields `ksh_szam`; a further prefix column needs
// a branch of its own here.
const std::string& PrefixValue(const EmployerPrefix& employer, std::string_view column) {
    if (column == "ado")
        return employer.ado;
    return column == "nyilv_szam" ? employer.nyilv_szam : employer.ksh_szam;
}

Fault RenderValue(const Field& f, const std::optional<ReportValue>& v, std::string& out) {
    switch (f.rule) {
    case Rule::Text:
        return RenderText(f, v, out);
    case Rule::Digits:
        return RenderDigits(f, v, out);
    case Rule::Serial:
        // Refused here because RenderNumber would write an empty serial as zeros.
        if (IsEmpty(v))
            return RenderFault::NoValue;
        return RenderNumber(f, v, out);
    case Rule::Number:
    case Rule::SignedNumber:
        return RenderNumber(f, v, out);
    case Rule::Date:
    case Rule::BirthYear:
        return RenderDate(f, v, out);
    case Rule::Code2:
        return RenderCode2(f, v, out);
    case Rule::SickPayBase:
        return RenderAmount(f, v, true, out);
    case Rule::DailyBase:
        return RenderAmount(f, v, false, out);
    // RenderFields writes these two itself and does not pass them on to this function.
    case Rule::Prefix:
    case Rule::Constant:
        break;
    }
    return RenderFault::WrongType;
}

// A record as messages name it: the layout's name and its key values. `find(k)` gives the value
// of the k-th key column, nullptr where the row lacks it.
template <class Find> void AppendName(const Layout& layout, Find find, std::string& out) {
    out += layout.name;
    out += ' ';
    // Where the key values begin. The slash is written only once something stands after this
    // point, so key values 2023, 3 and 17 give "2023/3/17", and a null first value leaves no
    // leading slash.
    const std::size_t key = out.size();
    for (std::size_t k = 0; k < layout.key.size(); ++k) {
        if (out.size() > key)
            out += '/';
        const std::optional<ReportValue>* value = find(k);
        out += value ? ValueText(*value) : std::string("?");
    }
}

template <class Find> std::string NameOf(const Layout& layout, Find find) {
    std::string name;
    AppendName(layout, find, name);
    return name;
}

// Two kinds of absence stay apart: nullptr means the row has no such column, which is an error,
// while a pointer to a null optional is an empty value, which the field's rule handles. The
// pointer refers into the row.
const std::optional<ReportValue>* Find(const ReportRow& row, std::string_view column) {
    const auto it = row.find(column);
    return it == row.end() ? nullptr : &it->second;
}

std::string RecordName(const Layout& layout, const ReportRow& row) {
    return NameOf(layout, [&](std::size_t k) { return Find(row, layout.key[k]); });
}

// Writes a layout's fields into `text`, replacing it. `find(i)` gives the value of the layout's
// i-th field, nullptr where the row lacks its column; `name()` names the record in an error.
template <class FindField, class Name>
std::optional<RenderError> RenderFields(const Layout& layout, const EmployerPrefix& employer,
                                        FindField find, Name name, std::string& text) {
    // Clearing keeps the capacity, so a text reused from row to row seldom allocates. After an
    // error it holds the fields written so far and must not be used as a record.
    text.clear();
    text.reserve(static_cast<std::size_t>(layout.length));
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        const Field& f = layout.fields[i];
        // Constants and employer values do not come from the row, so both are dealt with before
        // `find` is asked; otherwise they would be reported as missing columns.
        if (f.rule == Rule::Constant) {
            text += f.fill;
            continue;
        }
        if (f.rule == Rule::Prefix) {
            const std::string& value = PrefixValue(employer, f.column);
            // The fault lies in the employer's data and not in this row, so the error names
            // "torzs" instead of the record.
            if (const Fault fault = AppendExact(f, value, text))
                return RenderError{"torzs", std::string(f.column), *fault, f.width, value};
            continue;
        }
        const std::optional<ReportValue>* value = find(i);
        if (!value)
            return RenderError{
                name(), std::string(f.column), RenderFault::MissingColumn, f.width, {}};
        if (const Fault fault = RenderValue(f, *value, text))
            return RenderError{name(), std::string(f.column), *fault, f.width, ValueText(*value)};
    }
    return std::nullopt;
}

// These texts follow the colon in RenderError::Message, which adds the value and the full stop
// itself.
std::string_view FaultText(RenderFault fault) {
    switch (fault) {
    case RenderFault::MissingColumn:
        return "hiányzik az adatok közül";
    case RenderFault::WrongType:
        return "nem megfelelő típusú érték";
    case RenderFault::TooLong:
        return "nem fér el a mezőben";
    case RenderFault::WrongLength:
        return "rövidebb a mezőnél";
    case RenderFault::Negative:
        return "negatív érték, de a mező nem enged előjelet";
    case RenderFault::NotNumber:
        return "nem egész szám";
    case RenderFault::NotDigits:
        return "nem csupa számjegy";
    case RenderFault::NotAmount:
        return "nem „dddddd.dd” alakú összeg";
    case RenderFault::NoValue:
        return "nincs értéke";
    case RenderFault::Repeated:
        return "több tétel is ezzel a sorszámmal szerepel a negyedévben";
    case RenderFault::BadDate:
        return "nem érvényes dátum";
    case RenderFault::NoLayout:
        return "erre az évre nincs rekordkép";
    }
    return {};
}

// No row is involved, so the kind's name or "havi" stands as the record, and the report year is
// shown as the value of a four-wide `ev`.
RenderError NoLayoutError(std::string_view what, int reportYear) {
    return RenderError{std::string(what), "ev", RenderFault::NoLayout, 4,
                       std::to_string(reportYear)};
}

std::string_view KindName(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        return "keresőképtelen";
    case CaseKind::Csed:
        return "CSED";
    case CaseKind::Gyed:
        return "GYED/ÖFD";
    }
    return {};
}

// The year of a withdrawn record decides the GYED/ÖFD deletion layout of 2011 and 2012.
std::optional<int> RecordYear(const std::optional<ReportValue>& ev) {
    const auto number = ev ? SplitNumber(*ev) : std::nullopt;
    // Leading zeros are already gone, so four digits mean a year from 1000 to 9999, which
    // std::stoi can always convert.
    if (!number || number->negative || number->digits.size() != 4)
        return std::nullopt;
    return std::stoi(number->digits);
}

// Where the rows of a query hold `column`, -1 where they lack it; names compare as ColumnLess.
int PositionOf(std::span<const std::string> columns, std::string_view column) {
    const ColumnLess less;
    for (std::size_t p = 0; p < columns.size(); ++p)
        if (!less(columns[p], column) && !less(column, columns[p]))
            return static_cast<int>(p);
    return -1;
}

// A column the query lacks (-1) and a row shorter than its column list both give nullptr, which
// RenderFields reports as MissingColumn.
const std::optional<ReportValue>* ValueAt(ReportValues row, int position) {
    return position < 0 || static_cast<std::size_t>(position) >= row.size()
               ? nullptr
               : &row[static_cast<std::size_t>(position)];
}

// A row of the map form as values by position, with its own column names.
struct PositionedRow {
    // The two vectors run in parallel: the value at a position belongs to the name at the same
    // position. The renderer may keep a span over `columns`, so the object has to live until its
    // row is rendered.
    std::vector<std::string> columns;
    std::vector<std::optional<ReportValue>> values;
};

PositionedRow Positioned(const ReportRow& row) {
    PositionedRow out;
    for (const auto& [column, value] : row) {
        out.columns.push_back(column);
        out.values.push_back(value);
    }
    return out;
}

// On a fault nothing is added to `out`, and the caller gets the error to stop on.
std::optional<RenderError> AppendRecord(std::vector<ReportRecord>& out, const Layout& layout,
                                        const EmployerPrefix& employer, const ReportRow& row) {
    auto record = RenderRecord(layout, employer, row);
    if (!record.ok())
        return record.error();
    out.push_back(record.value());
    return std::nullopt;
}

} // namespace

std::string RenderError::Message() const {
    std::string text = "HIBÁS ADAT A JELENTÉSBEN! " + record + " tétel, " + field + " mező (" +
                       std::to_string(width) + " karakter): " + std::string(FaultText(fault));
    // A value that is null or empty adds no bracket. With one the end reads, for example: ev mező
    // (4 karakter): nem egész szám ("20x3").
    if (!value.empty())
        text += " (\"" + Shortened(value) + "\")";
    return text + ".";
}

std::string_view ReportRecord::FieldAt(std::size_t index) const {
    if (layout) {
        for (const Field& f : layout->fields) {
            // Positions in a layout count from 1 and `index` from 0: a field at 11 with width 8
            // covers the indexes 10 to 17. An index outside all fields, or a record without a
            // layout, gives an empty name.
            const auto first = static_cast<std::size_t>(f.pos - 1);
            if (index >= first && index < first + static_cast<std::size_t>(f.width))
                return f.column;
        }
    }
    return {};
}

Rendered<ReportRecord> RenderRecord(const Layout& layout, const EmployerPrefix& employer,
                                    const ReportRow& row) {
    // The name is built before the fields because an error copies it from here. The record keeps
    // the layout's address, so the layout must outlive it.
    ReportRecord out{RecordName(layout, row), {}, &layout};
    const auto find = [&](std::size_t i) { return Find(row, layout.fields[i].column); };
    if (auto error = RenderFields(
            layout, employer, find, [&] { return out.record; }, out.text))
        return *std::move(error);
    return out;
}

// `fields_` and `key_` run parallel to the layout's fields and key, which lets Render go from a
// field's index straight to a position in the row. The names are needed only during construction,
// but the layout is kept by address and must outlive the object.
BoundLayout::BoundLayout(const Layout& layout, std::span<const std::string> columns)
    : layout_(&layout) {
    for (const Field& f : layout.fields)
        fields_.push_back(PositionOf(columns, f.column));
    for (std::string_view column : layout.key)
        key_.push_back(PositionOf(columns, column));
    serial_ = PositionOf(columns, "sorszam");
}

const std::optional<ReportValue>* BoundLayout::Serial(ReportValues row) const {
    return ValueAt(row, serial_);
}

std::string BoundLayout::RecordName(ReportValues row) const {
    return NameOf(*layout_, [&](std::size_t k) { return ValueAt(row, key_[k]); });
}

std::optional<RenderError> BoundLayout::Render(const EmployerPrefix& employer, ReportValues row,
                                               ReportRecord& out) const {
    out.layout = layout_;
    // Cleared and appended to, not assigned from RecordName, so that the name's buffer is reused
    // like the text's. It must be complete before RenderFields runs, which reads it for errors.
    out.record.clear();
    AppendName(
        *layout_, [&](std::size_t k) { return ValueAt(row, key_[k]); }, out.record);
    const auto find = [&](std::size_t i) { return ValueAt(row, fields_[i]); };
    return RenderFields(
        *layout_, employer, find, [&] { return out.record; }, out.text);
}

std::optional<RenderError> CheckEmployerPrefix(const EmployerPrefix& employer) {
    // Rendered against an empty row, which works only for fields that take nothing from the row:
    // prefix values and constants. This way the employer data passes the same length check as in a
    // real record.
    static constexpr Layout kPrefixOnly{"torzs", build::kPrefix, build::kPrefixLength, {}};
    const auto record = RenderRecord(kPrefixOnly, employer, {});
    if (record.ok())
        return std::nullopt;
    return record.error();
}

QuarterFileRenderer::QuarterFileRenderer(CaseKind kind, int reportYear, EmployerPrefix employer)
    : kind_(kind), year_(reportYear), employer_(std::move(employer)) {
    // The constructor only stores the error. Binding and rendering later dereference the layout
    // without a test, so callers have to look at layoutError() first.
    if (!CaseLayout(kind, reportYear))
        layoutError_ = NoLayoutError(KindName(kind), reportYear);
}

void QuarterFileRenderer::watchSerials(std::vector<std::int64_t> repeated) {
    watched_ = std::move(repeated);
    // noteSerial searches this list by bisection, which needs it sorted. Serials already seen are
    // not cleared, so the list has to be set before the first row is noted.
    std::sort(watched_.begin(), watched_.end());
}

void QuarterFileRenderer::bindNewRecords(std::span<const std::string> columns) {
    // Binding again replaces only the positions; the serials seen so far stay, so rows with
    // differing columns can each be bound in turn and still be compared.
    new_.emplace(*CaseLayout(kind_, year_), columns);
}

std::optional<RenderError> QuarterFileRenderer::renderNew(ReportValues row, ReportRecord& out) {
    auto error = new_->Render(employer_, row, out);
    // Noted even when rendering failed. A repeated serial is not returned from here; it waits in
    // repeatedSerial().
    noteSerial(row);
    return error;
}

void QuarterFileRenderer::noteSerial(ReportValues row) {
    // Only the first repeat is kept, so after it the remaining rows cost nothing.
    if (watched_.empty() || repeated_)
        return;
    const std::optional<ReportValue>* value = new_->Serial(row);
    // Passes over a missing column, a null and a serial that is not held as a number, so the text
    // "12" is not compared with the number 12.
    const auto* serial = value && *value ? std::get_if<std::int64_t>(&**value) : nullptr;
    if (!serial || !std::binary_search(watched_.begin(), watched_.end(), *serial))
        return;
    // Inserting at the lower bound keeps `seen_` sorted. With 5 watched and serials 5, 7, 5, the
    // first 5 is inserted, 7 is passed over as not watched, and the last row is the one reported.
    const auto at = std::lower_bound(seen_.begin(), seen_.end(), *serial);
    if (at == seen_.end() || *at != *serial) {
        seen_.insert(at, *serial);
        return;
    }
    const Layout& layout = new_->layout();
    // The layout of new records must have a `sorszam` field, as its width goes into the error.
    const auto field = std::find_if(layout.fields.begin(), layout.fields.end(),
                                    [](const Field& f) { return f.column == "sorszam"; });
    repeated_ = RenderError{new_->RecordName(row), "sorszam", RenderFault::Repeated, field->width,
                            ValueText(*value)};
}

void QuarterFileRenderer::bindWithdrawnRecords(std::span<const std::string> columns) {
    withdrawnColumns_ = columns;
    withdrawnYearAt_ = PositionOf(columns, "ev");
    // Layouts bound earlier hold positions in the previous columns and would read the wrong values
    // from the new rows.
    deletions_.clear();
}

const BoundLayout& QuarterFileRenderer::deletionLayout(const Layout& layout) {
    for (const BoundLayout& bound : deletions_)
        if (&bound.layout() == &layout)
            return bound;
    // Adding a layout may move the ones already bound, so a returned reference holds only until
    // the next call or binding.
    return deletions_.emplace_back(layout, withdrawnColumns_);
}

// The year of a withdrawn record chooses its deletion layout.
std::optional<RenderError> QuarterFileRenderer::renderWithdrawn(ReportValues row,
                                                                ReportRecord& out) {
    const std::optional<ReportValue>* ev = ValueAt(row, withdrawnYearAt_);
    // A missing `ev` column and a null year are treated alike; both end as NotNumber below.
    const std::optional<ReportValue> evValue = ev ? *ev : std::nullopt;
    const auto recordYear = RecordYear(evValue);
    // An unreadable year is looked up as 0, since even the error needs a deletion layout to name
    // the record. DeletionLayout must therefore give one for 0 as well.
    const BoundLayout& deletion =
        deletionLayout(*DeletionLayout(kind_, year_, recordYear.value_or(0)));
    if (!recordYear)
        return RenderError{deletion.RecordName(row), "ev", RenderFault::NotNumber, 4,
                           ValueText(evValue)};
    return deletion.Render(employer_, row, out);
}

// Stops at the first error and then returns no records at all. Repeated serials are not watched
// here; FindRepeatedSerial is the separate check for them.
Rendered<std::vector<ReportRecord>> RenderQuarterFile(CaseKind kind, int reportYear,
                                                      const EmployerPrefix& employer,
                                                      std::span<const ReportRow> newRecords,
                                                      std::span<const ReportRow> withdrawnRecords) {
    QuarterFileRenderer renderer(kind, reportYear, employer);
    if (renderer.layoutError())
        return *renderer.layoutError();
    std::vector<ReportRecord> out;
    out.reserve(newRecords.size() + withdrawnRecords.size());
    ReportRecord record;
    for (const ReportRow& row : newRecords) {
        const PositionedRow positioned = Positioned(row);
        // Bound anew for each row, because one map may hold other columns than the next.
        renderer.bindNewRecords(positioned.columns);
        if (auto error = renderer.renderNew(positioned.values, record))
            return *std::move(error);
        // Copied, not moved, so that `record` keeps its buffers for the next row.
        out.push_back(record);
    }
    for (const ReportRow& row : withdrawnRecords) {
        const PositionedRow positioned = Positioned(row);
        renderer.bindWithdrawnRecords(positioned.columns);
        if (auto error = renderer.renderWithdrawn(positioned.values, record))
            return *std::move(error);
        out.push_back(record);
    }
    return out;
}

std::optional<RenderError> FindRepeatedSerial(CaseKind kind, int reportYear,
                                              std::span<const ReportRow> newRecords) {
    // The employer stays empty: this renderer only notes serials and writes no field.
    QuarterFileRenderer renderer(kind, reportYear, {});
    if (renderer.layoutError())
        return renderer.layoutError();
    // The serials that are numbers, sorted: the others are refused when they are rendered.
    std::vector<std::int64_t> serials;
    serials.reserve(newRecords.size());
    for (const ReportRow& row : newRecords) {
        const auto it = row.find("sorszam");
        if (it != row.end() && it->second)
            if (const auto* n = std::get_if<std::int64_t>(&*it->second))
                serials.push_back(*n);
    }
    std::sort(serials.begin(), serials.end());
    std::vector<std::int64_t> repeated;
    // Equal serials are neighbours after sorting, and the look at the last entry lists each once:
    // 3, 5, 5, 5 adds 5 at the second of them and skips the third.
    for (std::size_t i = 1; i < serials.size(); ++i)
        if (serials[i] == serials[i - 1] && (repeated.empty() || repeated.back() != serials[i]))
            repeated.push_back(serials[i]);
    renderer.watchSerials(std::move(repeated));
    // Sorting lost the order of the rows, so they are gone through again as given to find the
    // first one whose serial came earlier.
    for (const ReportRow& row : newRecords) {
        const PositionedRow positioned = Positioned(row);
        renderer.bindNewRecords(positioned.columns);
        renderer.noteSerial(positioned.values);
    }
    return renderer.repeatedSerial();
}

Rendered<std::vector<ReportRecord>>
RenderMonthlyFile(int reportYear, const EmployerPrefix& employer, std::span<const ReportRow> rows) {
    const Layout* layout = MonthlyLayout(reportYear);
    // Tested before the rows, so a year without a layout is an error even when there is nothing to
    // write. With a layout, no rows give an empty list and no error.
    if (!layout)
        return NoLayoutError("havi", reportYear);
    std::vector<ReportRecord> out;
    out.reserve(rows.size());
    for (const ReportRow& row : rows) {
        if (auto error = AppendRecord(out, *layout, employer, row))
            return *error;
    }
    return out;
}

} // namespace dornave::domain::report
