/*
 * Checks the Hungarian quarter names and the month-day quarter ends, with empty text for quarters
 * outside 1 to 4.
 */
#include "domain/common/Period.h"

#include <gtest/gtest.h>

using namespace dornave::domain;

TEST(Period, QuarterNamesAndEnds) {
    EXPECT_EQ(QuarterName(1), "ELSŐ");
    EXPECT_EQ(QuarterName(4), "NEGYEDIK");
    EXPECT_EQ(QuarterEnd(2), "06.30");
    EXPECT_EQ(QuarterEnd(0), "");
    EXPECT_EQ(QuarterName(5), "");
}
