/*
 * Holds the yearly benefit figures to their formulas and to fixed expected values. The table rows
 * are checked against the wages first, then the lookups by year, and last the caps and bases
 * chosen from a start date, with the days on which a rule changes. Wages and monthly maximums are
 * whole forints, while daily figures are fillér. Unrounded daily values are compared as Exact, so
 * that a rounding done too early shows up.
 */
#include "domain/common/StatutoryTables.h"
#include "domain/childcare/DailyBases.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using dornave::domain::childcare::DailyBaseText;
using dornave::domain::childcare::StoredDailyBase;

namespace {

// The text must be a complete, existing date, since the result of ReadDate is dereferenced
// directly.
Date D(const char* text) {
    return *ReadDate(text);
}

// n / d in fillér, rounded half up as the published daily figures are.
Filler Rounded(std::int64_t n, std::int64_t d) {
    // Adding half the divisor before the integer division rounds half up for amounts that are not
    // negative: 533600 / 30 becomes 106720030 / 60 and gives 1778667 fillér.
    return (2 * n * 100 + d) / (2 * d);
}

} // namespace

// From 2024 every figure follows from the minimum wage and the guaranteed wage minimum; a year
// added with a figure missing or mistyped fails here by name.
TEST(StatutoryTables, EveryYearFrom2024FollowsTheFormulas) {
    // The bound comes from the table, so a new year is checked as soon as kLastTableYear covers
    // it.
    for (int year = 2024; year <= kLastTableYear; ++year) {
        SCOPED_TRACE(year);
        const YearFigures& row = *FiguresOf(year);
        // A row of another year ends the test, since the comparisons below would only repeat that
        // one mistake.
        ASSERT_EQ(row.year, year);
        const std::int64_t mw = row.minimumWage;
        const std::int64_t gwm = row.guaranteedWageMinimum;
        EXPECT_GT(mw, MinimumWage(year - 1)) << "minimum wage";
        EXPECT_GT(gwm, mw) << "guaranteed wage minimum";
        EXPECT_EQ(row.activeDailyCap, Rounded(2 * mw, 30)) << "I = 2 × minimum wage / 30";
        EXPECT_EQ(row.passiveDailyCap, 460000) << "J";
        // Both sides are multiplied by ten to stay in integers: for 2024, 373520 * 10 and 2 *
        // 266800 * 7 are both 3735200.
        EXPECT_EQ(row.gyedMonthlyMaximum * 10, 2 * mw * 7) << "GYED maximum = 70 % of 2 × mw";
        EXPECT_EQ(row.substituteType2, Rounded(gwm, 30)) << "type 2 = guaranteed minimum / 30";
        EXPECT_EQ(row.substituteType3, Rounded(mw, 30)) << "type 3 = minimum wage / 30";
        EXPECT_EQ(row.fixedMode8Type2, Rounded(gwm, 30)) << "mode 8 = guaranteed minimum / 30";
        // The 100 of the percentage cancels the 100 fillér of a forint, so 55 * mw / 30 is already
        // in fillér. The integer division drops the remainder: for 2024, 14674000 / 30 gives
        // 489133.
        EXPECT_EQ(row.fixedMode6Type3, 55 * mw / 30) << "mode 6 = 55 % of mw / 30, cut";
    }
}

// A figure reads as 0 in years before it exists: 2003 has a minimum wage but no GYED maximum, and
// the guaranteed minimum is 0 until 2014.
TEST(StatutoryTables, PublishedFiguresAndTheirEdges) {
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
        {2024, 266800, 373520, 326000},
        {2025, 290800, 407120, 348800},
        {2026, 322800, 451920, 373200},
        {kLastTableYear + 1, 322800, 451920, 373200}, // the last year's until its row is added
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinimumWage(c.year), c.minimumWage) << c.year;
        EXPECT_EQ(GyedMonthlyMaximum(c.year), c.gyedMaximum) << c.year;
        EXPECT_EQ(GuaranteedWageMinimum(c.year), c.guaranteedMinimum) << c.year;
    }
}

TEST(StatutoryTables, GyedMaximumIsSeventyPercentOfTwiceTheMinimumWageFrom2006) {
    for (int year = 2006; year <= kLastTableYear; ++year)
        EXPECT_EQ(GyedMonthlyMaximum(year) * 10, MinimumWage(year) * 14) << year;
}

TEST(StatutoryTables, DailyValuesStayUnroundedUntilFormatted) {
    EXPECT_EQ(DoubleDailyValue(2022).RoundedToFiller(), 1333333);
    EXPECT_EQ(SingleDailyValue(2022).RoundedToFiller(), 666667);
    // Equality holds only without early rounding: 30 times the rounded 666667 fillér would be
    // 20000010 instead of 20000000, and twice it 1333334 instead of 1333333.
    EXPECT_EQ(SingleDailyValue(2022).Times(30), Exact::Forints(200000));
    EXPECT_EQ(DoubleDailyValue(2022), SingleDailyValue(2022).Times(2));
    EXPECT_EQ(DoubleDailyValue(2025).RoundedToFiller(), 1938667);
    EXPECT_EQ(DoubleDailyValue(2002), Exact{});
}

// The active cap halves on 2011.05.01 while the passive one stays at 390000, so the year alone
// cannot pick the caps. The active cap of 2019 is a listed figure: 2 × 149000 / 30 would round to
// 993333, not 993300.
TEST(StatutoryTables, SickPayCapsChangeWithTheStartYearAndIn2011ByDay) {
    const struct {
        const char* start;
        Filler active, passive;
    } cases[] = {
        {"2008.12.31", 0, 0},
        {"2009.01.01", 953333, 357500},
        {"2010.12.31", 980000, 367500},
        {"2011.04.30", 1040000, 390000},
        {"2011.05.01", 520000, 390000},
        {"2012.01.01", 620000, 367500},
        {"2014.06.30", 676667, 367500},
        {"2018.01.01", 920000, 460000},
        {"2019.01.01", 993300, 460000},
        {"2022.12.31", 1333333, 460000},
        {"2023.12.31", 1546667, 460000},
        {"2024.01.01", 1778667, 460000},
        {"2025.06.30", 1938667, 460000},
        {"2026.12.31", 2152000, 460000},
    };
    for (const auto& c : cases) {
        const DailyCaps caps = DailyCapsFor(D(c.start));
        EXPECT_EQ(caps.active, c.active) << c.start;
        EXPECT_EQ(caps.passive, c.passive) << c.start;
    }
}

// No base exists for types "1" and "4", nor for type "2" in 2014. For 2022, type "2" is 260000 /
// 30 forints, which is 866667 fillér.
TEST(StatutoryTables, SubstituteDailyBases) {
    struct Case {
        int year;
        const char* type;
        std::optional<Filler> expected;
    } cases[] = {
        {2015, "2", 350000},       {2015, "3", 406667},  {2020, "3", 536667},
        {2022, "2", 866667},       {2023, "3", 773333},  {2014, "2", std::nullopt},
        {2024, "2", 1086667},      {2026, "3", 1076000}, {2022, "1", std::nullopt},
        {2022, "4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubstituteDailyBase(c.year, c.type), c.expected) << c.year << " " << c.type;
}

// The start date picks the figure, so 2022.12.31 still takes the value of 2022. The 3666,66 of
// that year is 55 % of 200000 / 30 with the further decimals cut; rounding would show 3666,67.
TEST(StatutoryTables, FixedDailyBasesByStartOfPayment) {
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
        {FixedBase::Mode8Type2, "1999.06.01", "  3700,00"},
        {FixedBase::Mode8Type2, "2024.01.01", " 10866,67"},
        {FixedBase::Mode8Type2, "2026.12.31", " 12440,00"},
        {FixedBase::Mode6Type3, "2023.01.01", "  4253,33"},
        {FixedBase::Mode6Type3, "2022.05.10", "  3666,66"},
        {FixedBase::Mode6Type3, "2021.05.10", "  3069,00"}, // two decimals like every base
        {FixedBase::Mode6Type3, "2020.02.29", "  2951,67"},
        {FixedBase::Mode6Type3, "2019.01.01", "  2066,17"},
        {FixedBase::Mode6Type3, "2016.01.01", "  2066,17"},
        {FixedBase::Mode6Type3, "2024.03.01", "  4891,33"},
        {FixedBase::Mode6Type3, "2025.03.01", "  5331,33"},
        {FixedBase::Mode6Type3, "2026.03.01", "  5918,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyBaseText(FixedDailyBase(c.which, D(c.start))), c.shown) << c.start;
    // The shown text has a decimal comma and the stored one a decimal point, at the same width of
    // nine characters.
    EXPECT_EQ(
        StoredDailyBase(DailyBaseText(FixedDailyBase(FixedBase::Mode6Type3, D("2021.05.10")))),
        "  3069.00");
}
