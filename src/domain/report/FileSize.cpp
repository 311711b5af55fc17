/*
 * Works out a quarterly file's size from record counts and fixed record lengths, which include the
 * two characters of CR LF. Lengths picks the pair by kind and, for GYED/ÖFD, by year.
 */
#include "domain/report/FileSize.h"

namespace dornave::domain {

namespace {

struct RecordLengths {
    std::int64_t newRecord = 0;
    std::int64_t deletionRecord = 0;
};

RecordLengths GyedLengths(int year) {
    if (year == 2011 || year == 2012)
        return {145, 147};
    if (year == 2013)
        return {127, 129};
    if (year >= 2014 && year <= 2023)
        return {129, 147};
    // Both lengths are 0 here, so the size is 0 whatever the counts.
    return {};
}

RecordLengths Lengths(QuarterlyFileKind kind, int year) {
    switch (kind) {
    case QuarterlyFileKind::Incapacity:
        return {145, 145};
    case QuarterlyFileKind::Csed:
        return {118, 117};
    case QuarterlyFileKind::Gyed:
        return GyedLengths(year);
    }
    return {};
}

} // namespace

std::int64_t QuarterlyFileSize(QuarterlyFileKind kind, int year, std::int64_t newRecords,
                               std::int64_t deletionRecords) {
    // Ten new and two deleted CSED records give 10 * 118 + 2 * 117 = 1414.
    const RecordLengths l = Lengths(kind, year);
    return newRecords * l.newRecord + deletionRecords * l.deletionRecord;
}

} // namespace dornave::domain
