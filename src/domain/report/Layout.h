#pragma once

#include "domain/report/ReportRow.h"

#include <span>
#include <string_view>

namespace dornave::domain::report {

// How one field of a record is written. The fund's "/b" variants (T/b, D/b) need no rule of their
// own: a column holding no value always gives blanks of the field's width.
enum class Rule {
    Prefix,       // `ado`, `nyilv_szam`, `ksh_szam` of the employer, exactly the field's width
    Text,         // (T): copied; exactly the field's width; no value gives blanks (or `fill`)
    Digits,       // (T) of a numeric field (a TAJ): digits only; no value gives blanks
    Number,       // (Z n): leading zeros to the width; no sign; no value gives zeros
    Serial,       // (Z n) of a record's serial, which every record has
    SignedNumber, // monthly counters: a negative value is "-" and zeros to the width minus one
    Date,         // (D): "yyyymmdd"; no value gives blanks
    BirthYear,    // the year of a date, four digits
    Code2,        // (R2): a one-character code is preceded by one blank
    SickPayBase,  // `tap_alap`: "dddddd.dd" after blanks, nine characters; eight get a blank
    DailyBase,    // `napalap`…: "dddddd.dd" after blanks, exactly nine characters
    Constant,     // `fill`, whatever the row holds
};

struct Field {
    std::string_view column; // the column read, or the column a constant stands in for
    int pos = 0;             // first character, counted from 1
    int width = 0;
    Rule rule = Rule::Text;
    std::string_view fill{}; // Constant: the text; Text: what no value gives instead of blanks
};

struct Layout {
    std::string_view name;                 // the kind of record, as messages name it
    std::span<const Field> fields;         // in record order, without gaps, from position 1
    int length = 0;                        // characters of a record, CR LF not counted
    std::span<const std::string_view> key; // the columns that name one record in messages
};

// The first report year a run may choose, the last the current year. The layouts are known from
// the first year on; a year after the newest layout's writes the newest.
inline constexpr int kFirstReportYear = 2011;

constexpr bool IsReportYear(int year, int currentYear) {
    return year >= kFirstReportYear && year <= currentYear;
}

// New records of a kind in the file of `reportYear`. The incapacity and CSED layouts are the same
// in every year; the GYED/ÖFD layout is known from 2011 on, nullptr before.
const Layout* CaseLayout(CaseKind kind, int reportYear);

// Deletion records in the file of `reportYear`, for a withdrawn record of `recordYear` (its `ev`).
const Layout* DeletionLayout(CaseKind kind, int reportYear, int recordYear);

// The monthly record of `reportYear` (from 2011 on), nullptr before.
const Layout* MonthlyLayout(int reportYear);

} // namespace dornave::domain::report
