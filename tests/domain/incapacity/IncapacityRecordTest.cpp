/*
 * Checks the day arithmetic: both end days count, and sick leave and sick-pay days are subtracted,
 * as in 10 - 3 - 4 = 3.
 */
#include "domain/incapacity/IncapacityRecord.h"

#include "IncapacityTestRecords.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::testing;

TEST(IncapacityRecord, CalendarAndDistributableDays) {
    IncapacityRecord r = SickPayCase();
    r.ker_kezd = "2023.02.01";
    r.ker_veg = "2023.02.10";
    r.betegszab = 3;
    r.hatvan = 4;
    EXPECT_EQ(CalendarDays(r), 10);
    EXPECT_EQ(DistributableDays(r), 3);

    // The leap day makes three days; 3 - 7 = -4 is returned unclamped.
    r.ker_kezd = "2024.02.28";
    r.ker_veg = "2024.03.01";
    EXPECT_EQ(CalendarDays(r), 3);
    EXPECT_EQ(DistributableDays(r), -4);

    r.korhazi.reset();
    EXPECT_EQ(DistributableDays(r), std::nullopt);
    r.ker_veg = kEmptyDateText;
    EXPECT_EQ(CalendarDays(r), std::nullopt);
}
