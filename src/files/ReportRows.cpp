#include "files/ReportRows.h"

#include <QSqlField>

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

} // namespace

ReportRow ToReportRow(const store::Row& row) {
    ReportRow out;
    for (int i = 0; i < row.count(); ++i)
        out.emplace(row.fieldName(i).toStdString(), ToValue(row.value(i)));
    return out;
}

std::vector<ReportRow> ToReportRows(const QList<store::Row>& rows) {
    std::vector<ReportRow> out;
    out.reserve(static_cast<std::size_t>(rows.size()));
    for (const store::Row& row : rows)
        out.push_back(ToReportRow(row));
    return out;
}

domain::report::EmployerPrefix ToEmployerPrefix(const store::MasterData& torzs) {
    return {torzs.ado.toStdString(), torzs.nyilv_szam.toStdString(), torzs.ksh_szam.toStdString()};
}

} // namespace dornave::files
