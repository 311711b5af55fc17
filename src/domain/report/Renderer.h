#pragma once

#include "domain/report/Layout.h"
#include "domain/report/ReportRow.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dornave::domain::report {

enum class RenderFault {
    MissingColumn, // the row does not hold the column at all
    WrongType,     // e.g. a number where text is copied
    TooLong,       // more characters or digits than the field holds
    WrongLength,   // a text, daily base or employer value shorter than its field
    Negative,      // a negative value in a field without a sign
    NotNumber,     // a counter or serial text that is not a whole number
    NotDigits,     // a numeric text field (a TAJ) holding something other than digits
    NotAmount,     // a daily base that is not "dddddd.dd" after blanks
    NoValue,       // a serial that is not there
    Repeated,      // a serial that two records of the quarter share
    BadDate,       // a date that cannot be written as yyyymmdd
    NoLayout,      // no layout for the report year
};

// Why a record cannot be written; the run stops before that kind's file is written.
struct RenderError {
    std::string record; // e.g. "CSED törlő 2023/3/17", "havi 202306/1", "torzs"
    std::string field;  // the column, e.g. "sorszam"
    RenderFault fault = RenderFault::NoLayout;
    int width = 0;     // the field's width
    std::string value; // the offending value as text, empty for none

    // Names record, field and fault; a long value is shortened.
    std::string Message() const;
};

// A rendered value or the reason it could not be rendered.
template <class T> class Rendered {
public:
    Rendered(T value) : v_(std::move(value)) {}
    Rendered(RenderError error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    const T& value() const { return std::get<0>(v_); }
    const RenderError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, RenderError> v_;
};

// One line of a report file: exactly `layout->length` characters of UTF-8 text, without CR LF.
struct ReportRecord {
    std::string record; // names the record in messages, as RenderError::record
    std::string text;
    const Layout* layout = nullptr;

    // The column of the character at `index` (counted from 0), for messages about one character.
    std::string_view FieldAt(std::size_t index) const;
};

Rendered<ReportRecord> RenderRecord(const Layout& layout, const EmployerPrefix& employer,
                                    const ReportRow& row);

// Whether the employer prefix fits its 38 characters, before any file is named after it: the
// error names `torzs` and the field, as a rendered record would.
std::optional<RenderError> CheckEmployerPrefix(const EmployerPrefix& employer);

// The records of a kind's quarterly file: one per new record of the quarter (the rows of
// `qFloppy`, `qtFloppy`, `qgFloppy`), then one deletion record per withdrawn record (the rows of
// `qKorr_kiir`, `qtKorr_kiir`, `qgKorr_kiir`), both in the order given.
Rendered<std::vector<ReportRecord>> RenderQuarterFile(CaseKind kind, int reportYear,
                                                      const EmployerPrefix& employer,
                                                      std::span<const ReportRow> newRecords,
                                                      std::span<const ReportRow> withdrawnRecords);

// The first new record of a quarter whose serial an earlier one has already: a record written
// twice, or two records under one serial. Reads each row's serial once and sorts a copy of the
// serials: no allocation per row.
std::optional<RenderError> FindRepeatedSerial(CaseKind kind, int reportYear,
                                              std::span<const ReportRow> newRecords);

// The records of one monthly file: one per `havi` row of the month and category.
Rendered<std::vector<ReportRecord>>
RenderMonthlyFile(int reportYear, const EmployerPrefix& employer, std::span<const ReportRow> rows);

} // namespace dornave::domain::report
