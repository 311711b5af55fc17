/*
 * Orders column names character by character with A to Z folded to lower case, so `EXTRA` and
 * `extra` are one key of a ReportRow.
 */
#include "domain/report/ReportRow.h"

#include <algorithm>

namespace dornave::domain::report {

bool ColumnLess::operator()(std::string_view a, std::string_view b) const {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return lower(x) < lower(y); });
}

} // namespace dornave::domain::report
