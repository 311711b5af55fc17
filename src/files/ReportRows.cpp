#include "files/ReportRows.h"

#include <QSqlField>

#include <algorithm>

namespace dornave::files {

using domain::report::ReportRow;
using domain::report::ReportValue;

namespace {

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
    std::stable_sort(columns.begin(), columns.end(), [](const auto& a, const auto& b) {
        return domain::report::ColumnLess{}(a.first, b.first);
    });
    return columns;
}

ReportRow Converted(const store::Row& row,
                    const std::vector<std::pair<std::string, int>>& columns) {
    ReportRow out;
    for (const auto& [name, i] : columns)
        out.emplace_hint(out.end(), name, ToValue(row.value(i)));
    return out;
}

} // namespace

ReportRow ToReportRow(const store::Row& row) {
    return Converted(row, OrderedColumns(row));
}

std::vector<ReportRow> ToReportRows(const QList<store::Row>& rows) {
    std::vector<ReportRow> out;
    out.reserve(static_cast<std::size_t>(rows.size()));
    ReportRowConverter convert;
    for (const store::Row& row : rows)
        out.push_back(convert(row));
    return out;
}

ReportRow ReportRowConverter::operator()(const store::Row& row) {
    if (!ready_) {
        columns_ = OrderedColumns(row);
        ready_ = true;
    }
    return Converted(row, columns_);
}

domain::report::EmployerPrefix ToEmployerPrefix(const store::MasterData& torzs) {
    return {torzs.ado.toStdString(), torzs.nyilv_szam.toStdString(), torzs.ksh_szam.toStdString()};
}

} // namespace dornave::files
