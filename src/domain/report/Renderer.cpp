#include "domain/report/Renderer.h"

#include "domain/common/Blanks.h"
#include "domain/common/Shortened.h"
#include "domain/report/LayoutBuild.h"

#include <algorithm>
#include <cstdio>

namespace dornave::domain::report {

namespace {

using FieldText = std::variant<std::string, RenderFault>;

// Widths count characters, not bytes: the file is single-byte, the text here is UTF-8.
std::size_t CharCount(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string Blanks(const Field& f) {
    return std::string(static_cast<std::size_t>(f.width), ' ');
}

// A value that counts as no value: null, or text of blanks only.
bool IsEmpty(const std::optional<ReportValue>& v) {
    if (!v)
        return true;
    const auto* s = std::get_if<std::string>(&*v);
    return s && IsBlank(*s);
}

std::string ValueText(const std::optional<ReportValue>& v) {
    if (!v)
        return {};
    if (const auto* s = std::get_if<std::string>(&*v))
        return *s;
    if (const auto* n = std::get_if<std::int64_t>(&*v))
        return std::to_string(*n);
    const auto& d = std::get<ReportDate>(*v);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()),
                  static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
    return buf;
}

FieldText ExactText(const Field& f, const std::string& s) {
    const std::size_t n = CharCount(s);
    if (n > static_cast<std::size_t>(f.width))
        return RenderFault::TooLong;
    if (n < static_cast<std::size_t>(f.width))
        return RenderFault::WrongLength;
    return s;
}

FieldText RenderText(const Field& f, const std::optional<ReportValue>& v) {
    if (IsEmpty(v))
        return f.fill.empty() ? Blanks(f) : std::string(f.fill);
    const auto* s = std::get_if<std::string>(&*v);
    if (!s)
        return RenderFault::WrongType;
    return ExactText(f, *s);
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

FieldText RenderDigits(const Field& f, const std::optional<ReportValue>& v) {
    FieldText text = RenderText(f, v);
    const auto* s = std::get_if<std::string>(&text);
    if (s && !IsEmpty(v) && !AllDigits(*s))
        return RenderFault::NotDigits;
    return text;
}

// A daily base as the store keeps it: blanks, then digits, a point and two decimals.
bool IsAmountText(std::string_view s) {
    const std::string_view t = s.substr(std::min(s.find_first_not_of(' '), s.size()));
    const auto point = t.find('.');
    return point != std::string_view::npos && t.size() - point == 3 &&
           AllDigits(t.substr(0, point)) && AllDigits(t.substr(point + 1));
}

FieldText CheckedAmount(FieldText text) {
    const auto* s = std::get_if<std::string>(&text);
    if (s && !IsAmountText(*s))
        return RenderFault::NotAmount;
    return text;
}

FieldText RenderCode2(const Field& f, const std::optional<ReportValue>& v) {
    if (IsEmpty(v))
        return Blanks(f);
    const auto* s = std::get_if<std::string>(&*v);
    if (!s)
        return RenderFault::WrongType;
    const std::string_view code = Trimmed(*s);
    const std::size_t n = CharCount(code);
    if (n > 2)
        return RenderFault::TooLong;
    // Built by appending: GCC 12 at -O3 misreads `const char* + std::string&&` (-Wrestrict).
    std::string text(n == 1 ? 1 : 0, ' ');
    text += code;
    return text;
}

// `tap_alap` of eight characters lost its leading blank somewhere; one is put back.
FieldText RenderSickPayBase(const Field& f, const std::optional<ReportValue>& v) {
    if (IsEmpty(v))
        return Blanks(f);
    const auto* s = std::get_if<std::string>(&*v);
    if (!s)
        return RenderFault::WrongType;
    if (CharCount(*s) == static_cast<std::size_t>(f.width) - 1)
        return CheckedAmount(' ' + *s);
    return CheckedAmount(ExactText(f, *s));
}

FieldText RenderDailyBase(const Field& f, const std::optional<ReportValue>& v) {
    if (IsEmpty(v))
        return Blanks(f);
    const auto* s = std::get_if<std::string>(&*v);
    if (!s)
        return RenderFault::WrongType;
    return CheckedAmount(ExactText(f, *s));
}

// Sign and decimal digits (without leading zeros) of a whole number given as a number or as text.
struct Digits {
    bool negative = false;
    std::string digits;
};

std::optional<Digits> SplitNumber(const ReportValue& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) {
        const bool negative = *n < 0;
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
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const auto first = t.find_first_not_of('0');
    return Digits{negative, std::string(first == std::string_view::npos ? "0" : t.substr(first))};
}

FieldText RenderNumber(const Field& f, const std::optional<ReportValue>& v) {
    if (IsEmpty(v))
        return std::string(static_cast<std::size_t>(f.width), '0');
    if (std::holds_alternative<ReportDate>(*v))
        return RenderFault::WrongType;
    const auto number = SplitNumber(*v);
    if (!number)
        return RenderFault::NotNumber;
    if (number->negative && f.rule != Rule::SignedNumber)
        return RenderFault::Negative;
    const std::size_t room = static_cast<std::size_t>(f.width) - (number->negative ? 1 : 0);
    if (number->digits.size() > room)
        return RenderFault::TooLong;
    std::string text(number->negative ? 1 : 0, '-');
    text.append(room - number->digits.size(), '0');
    text += number->digits;
    return text;
}

// Dates arrive as dates or as the store's ISO text "yyyy-mm-dd".
std::optional<ReportDate> AsDate(const ReportValue& v) {
    if (const auto* d = std::get_if<ReportDate>(&v))
        return d->ok() ? std::optional(*d) : std::nullopt;
    const auto* s = std::get_if<std::string>(&v);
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
    return date.ok() ? std::optional(date) : std::nullopt;
}

FieldText RenderDate(const Field& f, const std::optional<ReportValue>& v) {
    if (IsEmpty(v))
        return Blanks(f);
    if (std::holds_alternative<std::int64_t>(*v))
        return RenderFault::WrongType;
    const auto date = AsDate(*v);
    const int year = date ? static_cast<int>(date->year()) : 0;
    if (year < 1 || year > 9999)
        return RenderFault::BadDate;
    char buf[16];
    if (f.rule == Rule::BirthYear)
        std::snprintf(buf, sizeof buf, "%04d", year);
    else
        std::snprintf(buf, sizeof buf, "%04d%02u%02u", year, static_cast<unsigned>(date->month()),
                      static_cast<unsigned>(date->day()));
    return std::string(buf);
}

const std::string& PrefixValue(const EmployerPrefix& employer, std::string_view column) {
    if (column == "ado")
        return employer.ado;
    return column == "nyilv_szam" ? employer.nyilv_szam : employer.ksh_szam;
}

FieldText RenderValue(const Field& f, const std::optional<ReportValue>& v) {
    switch (f.rule) {
    case Rule::Text:
        return RenderText(f, v);
    case Rule::Digits:
        return RenderDigits(f, v);
    case Rule::Serial:
        if (IsEmpty(v))
            return RenderFault::NoValue;
        return RenderNumber(f, v);
    case Rule::Number:
    case Rule::SignedNumber:
        return RenderNumber(f, v);
    case Rule::Date:
    case Rule::BirthYear:
        return RenderDate(f, v);
    case Rule::Code2:
        return RenderCode2(f, v);
    case Rule::SickPayBase:
        return RenderSickPayBase(f, v);
    case Rule::DailyBase:
        return RenderDailyBase(f, v);
    case Rule::Prefix:
    case Rule::Constant:
        break;
    }
    return RenderFault::WrongType;
}

std::string RecordName(const Layout& layout, const ReportRow& row) {
    std::string key;
    for (std::string_view column : layout.key) {
        if (!key.empty())
            key += '/';
        const auto it = row.find(column);
        key += it == row.end() ? std::string("?") : ValueText(it->second);
    }
    return std::string(layout.name) + ' ' + key;
}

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
    if (!number || number->negative || number->digits.size() != 4)
        return std::nullopt;
    return std::stoi(number->digits);
}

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
    if (!value.empty())
        text += " (\"" + Shortened(value) + "\")";
    return text + ".";
}

std::string_view ReportRecord::FieldAt(std::size_t index) const {
    if (layout) {
        for (const Field& f : layout->fields) {
            const auto first = static_cast<std::size_t>(f.pos - 1);
            if (index >= first && index < first + static_cast<std::size_t>(f.width))
                return f.column;
        }
    }
    return {};
}

Rendered<ReportRecord> RenderRecord(const Layout& layout, const EmployerPrefix& employer,
                                    const ReportRow& row) {
    ReportRecord out{RecordName(layout, row), {}, &layout};
    out.text.reserve(static_cast<std::size_t>(layout.length));
    for (const Field& f : layout.fields) {
        if (f.rule == Rule::Constant) {
            out.text += f.fill;
            continue;
        }
        if (f.rule == Rule::Prefix) {
            const std::string& value = PrefixValue(employer, f.column);
            const FieldText text = ExactText(f, value);
            if (const auto* fault = std::get_if<RenderFault>(&text))
                return RenderError{"torzs", std::string(f.column), *fault, f.width, value};
            out.text += std::get<std::string>(text);
            continue;
        }
        const auto it = row.find(f.column);
        if (it == row.end())
            return RenderError{
                out.record, std::string(f.column), RenderFault::MissingColumn, f.width, {}};
        const FieldText text = RenderValue(f, it->second);
        if (const auto* fault = std::get_if<RenderFault>(&text))
            return RenderError{out.record, std::string(f.column), *fault, f.width,
                               ValueText(it->second)};
        out.text += std::get<std::string>(text);
    }
    return out;
}

std::optional<RenderError> CheckEmployerPrefix(const EmployerPrefix& employer) {
    static constexpr Layout kPrefixOnly{"torzs", build::kPrefix, build::kPrefixLength, {}};
    const auto record = RenderRecord(kPrefixOnly, employer, {});
    if (record.ok())
        return std::nullopt;
    return record.error();
}

Rendered<std::vector<ReportRecord>> RenderQuarterFile(CaseKind kind, int reportYear,
                                                      const EmployerPrefix& employer,
                                                      std::span<const ReportRow> newRecords,
                                                      std::span<const ReportRow> withdrawnRecords) {
    const Layout* layout = CaseLayout(kind, reportYear);
    if (!layout)
        return NoLayoutError(KindName(kind), reportYear);
    std::vector<ReportRecord> out;
    out.reserve(newRecords.size() + withdrawnRecords.size());
    for (const ReportRow& row : newRecords) {
        if (auto error = AppendRecord(out, *layout, employer, row))
            return *error;
    }
    for (const ReportRow& row : withdrawnRecords) {
        const auto ev = row.find("ev");
        const auto evValue = ev == row.end() ? std::optional<ReportValue>{} : ev->second;
        const auto recordYear = RecordYear(evValue);
        const Layout& deletion = *DeletionLayout(kind, reportYear, recordYear.value_or(0));
        if (!recordYear)
            return RenderError{RecordName(deletion, row), "ev", RenderFault::NotNumber, 4,
                               ValueText(evValue)};
        if (auto error = AppendRecord(out, deletion, employer, row))
            return *error;
    }
    return out;
}

std::optional<RenderError> FindRepeatedSerial(CaseKind kind, int reportYear,
                                              std::span<const ReportRow> newRecords) {
    const Layout* layout = CaseLayout(kind, reportYear);
    if (!layout)
        return NoLayoutError(KindName(kind), reportYear);
    // (serial, position) of every record whose serial is a number; the others are refused when
    // they are rendered.
    std::vector<std::pair<std::int64_t, std::size_t>> serials;
    serials.reserve(newRecords.size());
    for (std::size_t i = 0; i < newRecords.size(); ++i) {
        const auto it = newRecords[i].find("sorszam");
        if (it == newRecords[i].end() || !it->second)
            continue;
        if (const auto* n = std::get_if<std::int64_t>(&*it->second))
            serials.emplace_back(*n, i);
    }
    std::sort(serials.begin(), serials.end());
    // Of each repeated serial its second record in file order; of those the first in file order.
    std::optional<std::size_t> first;
    for (std::size_t i = 1; i < serials.size(); ++i) {
        if (serials[i].first == serials[i - 1].first && (!first || serials[i].second < *first))
            first = serials[i].second;
    }
    if (!first)
        return std::nullopt;
    const ReportRow& row = newRecords[*first];
    const auto serial = std::find_if(layout->fields.begin(), layout->fields.end(),
                                     [](const Field& f) { return f.column == "sorszam"; });
    return RenderError{RecordName(*layout, row), "sorszam", RenderFault::Repeated, serial->width,
                       ValueText(row.at("sorszam"))};
}

Rendered<std::vector<ReportRecord>>
RenderMonthlyFile(int reportYear, const EmployerPrefix& employer, std::span<const ReportRow> rows) {
    const Layout* layout = MonthlyLayout(reportYear);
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
