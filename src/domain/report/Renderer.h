#pragma once

#include "domain/report/Layout.h"
#include "domain/report/ReportRow.h"

#include <cstdint>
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

// One row's values in the column order of its query.
using ReportValues = std::span<const std::optional<ReportValue>>;

// A layout bound to the columns of one query: where each field and each key column is found
// once, so that the rows of a whole quarter are rendered without a look-up by name per value.
class BoundLayout {
public:
    BoundLayout(const Layout& layout, std::span<const std::string> columns);

    const Layout& layout() const { return *layout_; }
    // As RenderRecord, into `out`, whose text keeps its capacity from record to record.
    std::optional<RenderError> Render(const EmployerPrefix& employer, ReportValues row,
                                      ReportRecord& out) const;
    std::string RecordName(ReportValues row) const;
    // The row's serial, nullptr where the query has no `sorszam`.
    const std::optional<ReportValue>* Serial(ReportValues row) const;

private:
    const Layout* layout_;
    std::vector<int> fields_; // each field's position in a row, -1 where the query lacks it
    std::vector<int> key_;
    int serial_ = -1;
};

// The records of a kind's quarterly file rendered one row at a time, so that a quarter of any size
// is never held whole: first the new records, then the deletion records of the withdrawn ones,
// each from the rows of one query. The records and errors are those of RenderQuarterFile and
// FindRepeatedSerial.
class QuarterFileRenderer {
public:
    QuarterFileRenderer(CaseKind kind, int reportYear, EmployerPrefix employer);

    // NoLayout when the kind has no layout in the year; nothing may be rendered then.
    const std::optional<RenderError>& layoutError() const { return layoutError_; }

    // The serials that more than one new record holds as a number: only these are watched.
    void watchSerials(std::vector<std::int64_t> repeated);
    // The columns of the new records' rows; `columns` must outlive their rendering.
    void bindNewRecords(std::span<const std::string> columns);
    // Renders a new record and notes its serial.
    std::optional<RenderError> renderNew(ReportValues row, ReportRecord& out);
    void noteSerial(ReportValues row);
    // Once every new record is noted: the first whose serial an earlier one has.
    const std::optional<RenderError>& repeatedSerial() const { return repeated_; }

    // The columns of the withdrawn records' rows; `columns` must outlive their rendering.
    void bindWithdrawnRecords(std::span<const std::string> columns);
    std::optional<RenderError> renderWithdrawn(ReportValues row, ReportRecord& out);

private:
    const BoundLayout& deletionLayout(const Layout& layout);

    CaseKind kind_;
    int year_;
    EmployerPrefix employer_;
    std::optional<RenderError> layoutError_;
    std::optional<BoundLayout> new_;
    std::vector<std::int64_t> watched_; // sorted
    std::vector<std::int64_t> seen_;    // sorted; of the watched serials only
    std::optional<RenderError> repeated_;
    std::span<const std::string> withdrawnColumns_;
    int withdrawnYearAt_ = -1;           // the position of `ev` in the withdrawn records' rows
    std::vector<BoundLayout> deletions_; // bound on first use: one or two layouts a file
};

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
