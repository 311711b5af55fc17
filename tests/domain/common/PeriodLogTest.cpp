/*
 * Checks how the row after a given period row is derived and which rows have none.
 */
#include "domain/common/PeriodLog.h"

#include <gtest/gtest.h>

using dornave::domain::FollowingPeriod;
using dornave::domain::PeriodLogRow;

TEST(FollowingPeriod, QuarterFourStartsTheNextYearAtSerialZero) {
    // The serial 57 restarts at 0 with the new year, and the last field goes from 1 to 0.
    EXPECT_EQ(FollowingPeriod({"2023", 4, 57, 1}), (PeriodLogRow{"2024", 1, 0, 0}));
}

TEST(FollowingPeriod, OtherQuartersCarryTheSerialOn) {
    EXPECT_EQ(FollowingPeriod({"2023", 2, 40, 1}), (PeriodLogRow{"2023", 3, 40, 0}));
    EXPECT_EQ(FollowingPeriod({"2023", 1, 0, 0}), (PeriodLogRow{"2023", 2, 0, 0}));
}

TEST(FollowingPeriod, MalformedRowsHaveNoFollower) {
    // "9999" with quarter 4 is well formed, but the year after it would need five digits.
    for (const PeriodLogRow& row :
         {PeriodLogRow{"23", 1, 0, 0}, PeriodLogRow{"20x3", 1, 0, 0}, PeriodLogRow{"2023", 0, 0, 0},
          PeriodLogRow{"2023", 5, 0, 0}, PeriodLogRow{"9999", 4, 0, 0}})
        EXPECT_FALSE(FollowingPeriod(row).has_value()) << row.ev << '/' << row.negyed;
}
