/*
 * Checks the byte size worked out for a quarterly file, where new and deletion records each have a
 * length that depends on kind and year.
 */
#include "domain/report/FileSize.h"

#include <gtest/gtest.h>

using namespace dornave::domain;

TEST(QuarterlyFileSize, RecordLengthsByKindAndYear) {
    using K = QuarterlyFileKind;
    // Gyed 2014 gives 5 * 129 + 1 * 147 = 792, while 2010 and 2024 give 0 despite six records.
    struct Case {
        K kind;
        int year;
        std::int64_t newRecords, deletionRecords, expected;
    } cases[] = {
        {K::Incapacity, 2024, 138, 2, 20300},
        {K::Incapacity, 2011, 0, 0, 0},
        {K::Csed, 2015, 10, 1, 1297},
        {K::Csed, 2011, 0, 1, 117},
        {K::Gyed, 2011, 1, 1, 292},
        {K::Gyed, 2012, 2, 0, 290},
        {K::Gyed, 2013, 1, 1, 256},
        {K::Gyed, 2014, 5, 1, 792},
        {K::Gyed, 2023, 0, 2, 294},
        {K::Gyed, 2010, 3, 3, 0},
        {K::Gyed, 2024, 3, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuarterlyFileSize(c.kind, c.year, c.newRecords, c.deletionRecords), c.expected)
            << static_cast<int>(c.kind) << " " << c.year;
}
