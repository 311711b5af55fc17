/*
 * Pins the yearly wage and benefit figures and the daily bases worked out from them. The yearly
 * amounts are in whole forints, and a day's value is a thirtieth of a monthly one, kept exact
 * until it is rounded to fillér or turned into text. The tests run from the yearly tables through
 * the daily values to the text shown and the text stored.
 */
#include "domain/childcare/BenefitTables.h"
#include "domain/childcare/DailyBases.h"

#include <gtest/gtest.h>

using namespace dornave::domain::childcare;
using dornave::domain::Filler;

// A year without a figure gives 0, not an error, and the tables start in different years: 2003 has
// a minimum wage but no GYED maximum, and the guaranteed minimum begins in 2014.
TEST(BenefitTables, YearTablesAndTheirEdges) {
    struct Case {
        int year;
        std::int64_t minimumWage, gyedMaximum, guaranteedMinimum;
    } cases[] = {
        {2002, 0, 0, 0},
        {2003, 50000, 0, 0},
        {2004, 53000, 83000, 0},
        {2005, 57000, 83000, 0},
        {2009, 71500, 100100, 0},
        {2013, 98000, 137200, 0},
        {2014, 101500, 142100, 118000},
        {2019, 149000, 208600, 195000}, // the official 2019 figure
        {2021, 167400, 234360, 219000},
        {2022, 200000, 280000, 260000},
        {2023, 232000, 324800, 296400},
        {2024, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinimumWage(c.year), c.minimumWage) << c.year;
        EXPECT_EQ(GyedMonthlyMaximum(c.year), c.gyedMaximum) << c.year;
        EXPECT_EQ(GuaranteedWageMinimum(c.year), c.guaranteedMinimum) << c.year;
    }
}

TEST(BenefitTables, GyedMaximumIsSeventyPercentOfTwiceTheMinimumWageFrom2006) {
    // Both sides are scaled by ten to stay in integers: 324800 · 10 = 232000 · 14 for 2023. In
    // 2005 the rule does not hold, since 57000 · 1.4 is 79800 and the table has 83000.
    for (int year = 2006; year <= 2023; ++year)
        EXPECT_EQ(GyedMonthlyMaximum(year) * 10, MinimumWage(year) * 14) << year;
}

TEST(BenefitTables, DailyValuesStayUnroundedUntilFormatted) {
    EXPECT_EQ(DoubleDailyValue(2022).RoundedToFiller(), 1333333);
    EXPECT_EQ(SingleDailyValue(2022).RoundedToFiller(), 666667);
    // 200000 / 30 rounded to 6666,67 and multiplied by 30 would give 200000,10, so equality here
    // proves that no rounding took place. In the same way, doubling 666667 fillér would give
    // 1333334.
    EXPECT_EQ(SingleDailyValue(2022).Times(30), Exact::Forints(200000));
    EXPECT_EQ(DoubleDailyValue(2022), SingleDailyValue(2022).Times(2));
    EXPECT_EQ(DoubleDailyValue(2024), Exact{});
}

// The expected values are in fillér: 866667 for 2022 is 260000 / 30 and 773333 for 2023 is 232000
// / 30. An unknown year or type gives no value, unlike the yearly tables with their 0.
TEST(BenefitTables, SubstituteDailyBases) {
    struct Case {
        int year;
        const char* type;
        std::optional<Filler> expected;
    } cases[] = {
        {2015, "2", 350000},       {2015, "3", 406667},       {2020, "3", 536667},
        {2022, "2", 866667},       {2023, "3", 773333},       {2014, "2", std::nullopt},
        {2024, "3", std::nullopt}, {2022, "1", std::nullopt}, {2022, "4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteDailyBase(c.year, c.type), c.expected) << c.year << " " << c.type;
}

TEST(BenefitTables, FixedDailyBasesByStartOfPayment) {
    struct Case {
        FixedBase which;
        const char* start;
        const char* shown;
    } cases[] = {
        {FixedBase::Mode8Type2, "2023.03.01", "  9880,00"},
        {FixedBase::Mode8Type2, "2022.12.31", "  8666,67"},
        {FixedBase::Mode8Type2, "2019.12.31", "  4966,00"},
        {FixedBase::Mode8Type2, "2018.01.01", "  4600,00"},
        {FixedBase::Mode8Type2, "2017.12.31", "  3700,00"},
        {FixedBase::Mode8Type2, "2009.06.01", "  3700,00"},
        {FixedBase::Mode6Type3, "2023.01.01", "  4253,33"},
        {FixedBase::Mode6Type3, "2022.05.10", "  3666,66"},
        {FixedBase::Mode6Type3, "2021.05.10", "  3069,00"}, // two decimals like every base
        {FixedBase::Mode6Type3, "2020.02.29", "  2951,67"},
        {FixedBase::Mode6Type3, "2019.01.01", "  2066,17"},
        {FixedBase::Mode6Type3, "2016.01.01", "  2066,17"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyBaseText(FixedDailyBase(c.which, *ReadDate(c.start))), c.shown) << c.start;
    // The stored form has a point for the comma and keeps the padding and the two decimals.
    EXPECT_EQ(StoredDailyBase(
                  DailyBaseText(FixedDailyBase(FixedBase::Mode6Type3, *ReadDate("2021.05.10")))),
              "  3069.00");
}
