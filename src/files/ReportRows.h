#pragma once

#include "domain/report/Renderer.h"
#include "domain/report/ReportRow.h"
#include "store/MasterDataRepository.h"
#include "store/RowValues.h"
#include "store/Rows.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dornave::files {

// A row of the store as the report renderer reads it: text as UTF-8, whole numbers as numbers,
// NULL as no value. Dates stay the store's ISO text, which the renderer reads as dates.
domain::report::ReportRow ToReportRow(const store::Row& row);

// Reads rows straight from the engine as report values, one row at a time into the same storage:
// the path of a whole quarter. Values read as Qt's driver gives them, so that a file is the same
// byte for byte whichever path read its rows.
class ReportValueReader {
public:
    using Values = std::vector<std::optional<domain::report::ReportValue>>;

    // The query's column names, read from its first row.
    const std::vector<std::string>& columns(const store::RowValues& row);
    // The row's values into `values`, whose texts keep their storage.
    void read(const store::RowValues& row, Values& values) const;

private:
    std::vector<std::string> columns_;
};

domain::report::EmployerPrefix ToEmployerPrefix(const store::MasterData& torzs);

} // namespace dornave::files
