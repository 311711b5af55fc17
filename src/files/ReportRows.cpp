/*
 * Turns store rows into the values the report renderer takes, by two routes. The monthly files go
 * through ToReportRow, which builds a map keyed by column name for a row. The quarterly files go
 * through ReportValueReader, whose values are matched to columns by position, so columns() gives
 * the names to bind before the first row is rendered. Both routes share ToValue, which keeps odd
 * texts and less common types the same on either.
 */
#include "files/ReportRows.h"

#include <QByteArrayView>
#include <QSqlField>

#include <algorithm>
#include <utility>

namespace dornave::files {

using domain::report::ReportRow;
using domain::report::ReportValue;

namespace {

// Plain ASCII, nearly every stored text, is valid UTF-8 without asking the codec.
bool IsValidUtf8(std::string_view text) {
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii || QByteArrayView(text).isValidUtf8();
}

// NULL and invalid become no value, the listed integer types a 64-bit number, and the rest Qt's
// text form, so a double 1.5 arrives as the text "1.5".
std::optional<ReportValue> ToValue(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ReportValue{static_cast<std::int64_t>(v.toLongLong())};
    default:
        return ReportValue{v.toString().toStdString()};
    }
}

// The columns of a select by name, in the order of ReportRow's keys, so that each row's map is
// built by appending.
std::vector<std::pair<std::string, int>> OrderedColumns(const store::Row& row) {
    std::vector<std::pair<std::string, int>> columns;
    for (int i = 0; i < row.count(); ++i)
        columns.emplace_back(row.fieldName(i).toStdString(), i);
    // Stable, so names that compare equal stay in select order, the lower column index first.
    std::stable_sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) {
        return domain::report::ColumnLess{}(a.first, b.first);
    });
    return columns;
}

ReportRow Converted(const store::Row& row,
                    const std::vector<std::pair<std::string, int>>& columns) {
    ReportRow out;
    // The end hint makes an insertion constant time as long as the columns come sorted.
    for (const auto& [name, i] : columns)
        out.emplace_hint(out.end(), name, ToValue(row.value(i)));
    return out;
}

} // namespace

ReportRow ToReportRow(const store::Row& row) {
    return Converted(row, OrderedColumns(row));
}

const std::vector<std::string>& ReportValueReader::columns(const store::RowValues& row) {
    // Names are kept from the first call, so a reader serves one query; another select needs a new
    // reader.
    if (columns_.empty())
        for (int i = 0; i < row.columnCount(); ++i)
            columns_.push_back(row.columnName(i).toStdString());
    return columns_;
}

void ReportValueReader::read(const store::RowValues& row, Values& values) const {
    values.resize(static_cast<std::size_t>(row.columnCount()));
    for (int i = 0; i < row.columnCount(); ++i) {
        std::optional<ReportValue>& value = values[static_cast<std::size_t>(i)];
        switch (row.type(i)) {
        case store::RowValues::Type::Null:
            value.reset();
            break;
        case store::RowValues::Type::Integer:
            value = ReportValue{row.integer(i)};
            break;
        case store::RowValues::Type::Text: {
            // A slot that already holds a string is reused with its capacity; after a NULL or a
            // number it first needs an empty one.
            if (!value || !std::holds_alternative<std::string>(*value))
                value = ReportValue{std::string()};
            std::string& text = std::get<std::string>(*value);
            row.readText(i, text);
            // A text that is not UTF-8 is read as Qt reads it, its faults replaced.
            if (!IsValidUtf8(text))
                value = ToValue(row.value(i));
            break;
        }
        case store::RowValues::Type::Other:
            value = ToValue(row.value(i));
            break;
        }
    }
}

domain::report::EmployerPrefix ToEmployerPrefix(const store::MasterData& torzs) {
    return {torzs.ado.toStdString(), torzs.nyilv_szam.toStdString(), torzs.ksh_szam.toStdString()};
}

} // namespace dornave::files
