/*
 * Checks the names of the report files, their sizes and the free space asked for, from plain
 * arguments and without touching the disk.
 */
#include "domain/report/ReportFiles.h"

#include <gtest/gtest.h>

using namespace dornave::domain::report;

TEST(ReportFiles, Names) {
    struct Case {
        // Quarterly names hold two digits each for year and quarter after the letters, which for
        // Csed change from TW in 2014 to CW in 2015. Monthly names add a single digit after the
        // month, so 2024, 3, 1 gives "ES24031".
        std::optional<std::string> name;
        // Empty where no name may be formed: a quarter, month or last digit out of range, a
        // two-digit year, or a registration number that is not ten digits.
        std::optional<std::string> expected;
    } cases[] = {
        {QuarterFileName(CaseKind::Incapacity, 2024, 1, "0000001234"), "ZW2401_0000001234.txt"},
        {QuarterFileName(CaseKind::Csed, 2014, 2, "0000001234"), "TW1402_0000001234.txt"},
        {QuarterFileName(CaseKind::Csed, 2015, 3, "0000001234"), "CW1503_0000001234.txt"},
        {QuarterFileName(CaseKind::Gyed, 2023, 4, "0000001234"), "GW2304_0000001234.txt"},
        {MonthlyFileName(2024, 3, 1, "0000001234"), "ES24031_0000001234.TXT"},
        {MonthlyFileName(2011, 12, 3, "0000001234"), "ES11123_0000001234.TXT"},
        {QuarterFileName(CaseKind::Gyed, 2023, 5, "0000001234"), std::nullopt},
        {MonthlyFileName(2023, 13, 1, "0000001234"), std::nullopt},
        {MonthlyFileName(2023, 6, 4, "0000001234"), std::nullopt},
        {QuarterFileName(CaseKind::Incapacity, 23, 1, "0000001234"), std::nullopt},
        // the registration number comes from the database: it must not lead out of the folder
        {QuarterFileName(CaseKind::Incapacity, 2023, 1, "/../../x"), std::nullopt},
        {MonthlyFileName(2023, 6, 1, "000001234"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name, c.expected);
}

TEST(ReportFiles, SizesAsTheCoverLetterShowsThem) {
    struct Case {
        CaseKind kind;
        int year;
        // For Csed 2015, 10 * 118 + 1 * 117 = 1297. Gyed 2026 counts with the same lengths as
        // 2014.
        std::int64_t fresh, deleted, bytes;
    } cases[] = {
        {CaseKind::Incapacity, 2024, 138, 2, 20300}, {CaseKind::Csed, 2015, 10, 1, 1297},
        {CaseKind::Gyed, 2014, 5, 1, 792},           {CaseKind::Gyed, 2013, 1, 1, 127 + 129},
        {CaseKind::Gyed, 2012, 1, 1, 145 + 147},     {CaseKind::Gyed, 2011, 0, 2, 2 * 147},
        {CaseKind::Incapacity, 2023, 0, 0, 0},       {CaseKind::Gyed, 2026, 5, 1, 792},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarterFileSize(c.kind, c.year, c.fresh, c.deleted), c.bytes)
            << static_cast<int>(c.kind) << " " << c.year;
}

TEST(ReportFiles, FreeSpaceAskedBeforeWriting) {
    // Asks for 134 bytes a record here and 113 for the other two kinds, not the record lengths of
    // the size test above.
    EXPECT_EQ(FreeSpaceNeeded(CaseKind::Incapacity, 10), 1340);
    EXPECT_EQ(FreeSpaceNeeded(CaseKind::Csed, 10), 1130);
    EXPECT_EQ(FreeSpaceNeeded(CaseKind::Gyed, 1), 113);
}
