#pragma once

#include "domain/report/ReportRow.h"
#include "store/MasterDataRepository.h"
#include "store/Rows.h"

#include <string>
#include <utility>
#include <vector>

namespace dornave::files {

// A row of the store as the report renderer reads it: text as UTF-8, whole numbers as numbers,
// NULL as no value. Dates stay the store's ISO text, which the renderer reads as dates.
domain::report::ReportRow ToReportRow(const store::Row& row);
std::vector<domain::report::ReportRow> ToReportRows(const QList<store::Row>& rows);

// Converts the rows of one select as they come: their shared column names are read and ordered
// once, on the first row.
class ReportRowConverter {
public:
    domain::report::ReportRow operator()(const store::Row& row);

private:
    std::vector<std::pair<std::string, int>> columns_;
    bool ready_ = false;
};

domain::report::EmployerPrefix ToEmployerPrefix(const store::MasterData& torzs);

} // namespace dornave::files
