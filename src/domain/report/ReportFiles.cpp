/*
 * Builds the names and computes the sizes of the report files. Both name functions check their
 * arguments first and return nothing if one is out of range, so the formatting sees only values
 * that fit. The size functions only calculate: one from the layouts of the kind and year, the
 * other from fixed bytes per record.
 */
#include "domain/report/ReportFiles.h"

#include <cstdio>

namespace dornave::domain::report {

namespace {

bool IsRegistrationNumber(std::string_view nyilv_szam) {
    return nyilv_szam.size() == 10 &&
           nyilv_szam.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsFourDigitYear(int year) {
    return year >= 1000 && year <= 9999;
}

} // namespace

std::string_view QuarterFilePrefix(CaseKind kind, int year) {
    switch (kind) {
    case CaseKind::Incapacity:
        return "ZW";
    case CaseKind::Csed:
        return year <= 2014 ? "TW" : "CW";
    case CaseKind::Gyed:
        return "GW";
    }
    return {};
}

std::optional<std::string> QuarterFileName(CaseKind kind, int year, int quarter,
                                           std::string_view nyilv_szam) {
    if (!IsFourDigitYear(year) || quarter < 1 || quarter > 4 || !IsRegistrationNumber(nyilv_szam))
        return std::nullopt;
    // The checks above keep this at five characters and the closing null: 2023 and quarter 3 give
    // "2303_".
    char period[8];
    std::snprintf(period, sizeof period, "%02d0%d_", year % 100, quarter);
    return std::string(QuarterFilePrefix(kind, year)) + period + std::string(nyilv_szam) + ".txt";
}

std::optional<std::string> MonthlyFileName(int year, int month, int category,
                                           std::string_view nyilv_szam) {
    if (!IsFourDigitYear(year) || month < 1 || month > 12 || category < 1 || category > 3 ||
        !IsRegistrationNumber(nyilv_szam))
        return std::nullopt;
    // The month takes two digits, so this is six characters and the null: 2025, month 11 and
    // category 2 give "25112_".
    char period[8];
    std::snprintf(period, sizeof period, "%02d%02d%d_", year % 100, month, category);
    return "ES" + std::string(period) + std::string(nyilv_szam) + ".TXT";
}

std::int64_t QuarterFileSize(CaseKind kind, int year, std::int64_t newRecords,
                             std::int64_t deletionRecords) {
    const Layout* record = CaseLayout(kind, year);
    // The deletion layouts of one report year all have one length, whatever the record's year.
    const Layout* deletion = DeletionLayout(kind, year, year);
    // Both layouts must exist, even when one of the counts is zero.
    if (!record || !deletion)
        return 0;
    return newRecords * RecordBytes(*record) + deletionRecords * RecordBytes(*deletion);
}

std::int64_t FreeSpaceNeeded(CaseKind kind, std::int64_t newRecords) {
    return newRecords * (kind == CaseKind::Incapacity ? 134 : 113);
}

} // namespace dornave::domain::report
