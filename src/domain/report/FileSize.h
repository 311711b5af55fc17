#pragma once

#include <cstdint>

namespace dornave::domain {

// The three quarterly report files, one per case kind.
enum class QuarterlyFileKind { Incapacity, Csed, Gyed };

// Bytes of a kind's quarterly file of a report year: new records and deletion records times their
// lengths with CR LF. The GYED/ÖFD lengths are known for 2011 to 2023 only; another year counts 0.
std::int64_t QuarterlyFileSize(QuarterlyFileKind kind, int year, std::int64_t newRecords,
                               std::int64_t deletionRecords);

} // namespace dornave::domain
