#pragma once

#include "domain/report/Layout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain::report {

// Every record of a report file ends with these two bytes.
inline constexpr std::string_view kRecordEnd = "\r\n";

// "ZW" (incapacity), "TW" up to 2014 or "CW" from 2015 (CSED), "GW" (GYED/ÖFD).
std::string_view QuarterFilePrefix(CaseKind kind, int year);

// "ZW2401_0000001234.txt": prefix, last two digits of the year, "0", quarter, "_", registration
// number, ".txt". Nothing when the year is not four digits, the quarter not 1 to 4 or the
// registration number not ten digits: the name must never leave the destination folder.
std::optional<std::string> QuarterFileName(CaseKind kind, int year, int quarter,
                                           std::string_view nyilv_szam);

// "ES24031_0000001234.TXT": last two digits of the year, two-digit month, employment category,
// "_", registration number, ".TXT". Nothing for a month outside 1 to 12, a category outside 1 to
// 3, or as QuarterFileName.
std::optional<std::string> MonthlyFileName(int year, int month, int category,
                                           std::string_view nyilv_szam);

// Bytes of one record with its CR LF.
inline int RecordBytes(const Layout& layout) {
    return layout.length + static_cast<int>(kRecordEnd.size());
}

// Size of a kind's quarterly file in bytes, as the cover letter shows it: new records and deletion
// records times their lengths with CR LF. 0 for a year without a layout.
std::int64_t QuarterFileSize(CaseKind kind, int year, std::int64_t newRecords,
                             std::int64_t deletionRecords);

// The free space a quarterly run asks for before it writes a kind's file: 134 bytes per incapacity
// record, 113 per CSED or GYED/ÖFD record.
std::int64_t FreeSpaceNeeded(CaseKind kind, std::int64_t newRecords);

} // namespace dornave::domain::report
