/*
 * Covers the choice of a month and the headcount comparison built on it. Month texts are padded,
 * checked for range and joined into a key; the comparison takes two such keys with their rows and
 * yields values, percentages and messages line by line. Either row pointer may be null.
 */
#include "domain/monthly/MonthSelection.h"
#include "domain/monthly/Headcount.h"

#include <gtest/gtest.h>

#include <string>

using namespace dornave::domain::monthly;

TEST(MonthlyMonthSelection, YearsFrom2008ToTheCurrentOne) {
    const Today today{2026, 12};
    for (const char* year : {"2008", "2023", "2024", "2026"})
        EXPECT_TRUE(IsSelectableYear(year, today)) << year;
    // Exactly four digits are wanted: 02023 is refused although its number would be in range.
    for (const char* year : {"2007", "2027", "", "208", "20233", "02023"})
        EXPECT_FALSE(IsSelectableYear(year, today)) << year;
    // The tables' years stay selectable whatever the clock says.
    EXPECT_TRUE(IsSelectableYear("2023", Today{2020, 1}));
}

TEST(MonthlyMonthSelection, Months) {
    EXPECT_EQ(PaddedMonth("5"), "05");
    EXPECT_EQ(PaddedMonth("12"), "12");
    EXPECT_EQ(PaddedMonth(""), "");
    EXPECT_TRUE(IsMonthInRange("01", false));
    EXPECT_TRUE(IsMonthInRange("12", false));
    EXPECT_FALSE(IsMonthInRange("00", false));
    EXPECT_TRUE(IsMonthInRange("00", true)); // the printed form prints nothing for it
    // The flag admits "00" without loosening the upper limit or accepting an empty month.
    EXPECT_FALSE(IsMonthInRange("13", true));
    EXPECT_FALSE(IsMonthInRange("", true));
    EXPECT_TRUE(HasBegun(2026, 12, {2026, 12}));
    EXPECT_FALSE(HasBegun(2027, 1, {2026, 12}));
    EXPECT_FALSE(HasBegun(2026, 8, {2026, 7}));
    // The year decides first: month 12 is greater than 1, yet 2025 is already past.
    EXPECT_TRUE(HasBegun(2025, 12, {2026, 1}));
    EXPECT_EQ(MonthKey("2020", "01"), "202001");
}

TEST(MonthlyHeadcount, PercentagesRoundHalfToEven) {
    // Results have at most two decimals, a decimal comma and no trailing zeros. 1/800 is 0.125 %
    // and 3/800 is 0.375 %, both exact ties: the first goes down to the even 0,12 and the second
    // up to the even 0,38.
    const struct {
        std::int64_t chosen;
        std::int64_t previous;
        const char* expected;
    } cases[] = {
        {20, 19, "105,26"},
        {1, 3, "33,33"},
        {4, 4, "100"},
        {1, 8, "12,5"},
        {1, 800, "0,12"},
        {3, 800, "0,38"},
        {1, 400, "0,25"},
        {0, 7, "0"},
        {-1, 3, "-33,33"},
        {1, -800, "-0,12"},
        {9999999, 1, "999999900"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeadcountPercentage(c.chosen, c.previous).value_or("none"), c.expected)
            << c.chosen << "/" << c.previous;
    // A zero divisor gives no value at all; the comparison below marks such a line as faulty.
    EXPECT_FALSE(HeadcountPercentage(5, 0));
}

TEST(MonthlyHeadcount, ComparedWithThePreviousStoredMonth) {
    // STAT_04 is left unset in March and stored empty in January, so both ways of having no text
    // occur.
    MonthlyRow march{"202003", "1", {}};
    march.set("STAT_155", "20");
    march.set("STAT_75", "1");
    MonthlyRow january{"202001", "1", {}};
    january.set("STAT_155", "19");
    january.set("STAT_75", "3");
    january.set("STAT_04", "");
    const HeadcountComparison c = CompareHeadcounts("202003", "202001", &march, &january);
    EXPECT_TRUE(c.messages.empty());
    EXPECT_EQ(c.chosenKey, "202003");
    EXPECT_EQ(c.previousKey, "202001");
    EXPECT_EQ(c.lines[0].percentage, "105,26");
    EXPECT_EQ(c.lines[1].percentage, "33,33");
    EXPECT_EQ(c.lines[2].previous, "0"); // stored without text
    EXPECT_TRUE(c.lines[2].faulty);
    EXPECT_TRUE(c.lines[2].shown);
    EXPECT_FALSE(c.lines[3].shown); // STAT_07 after 2010

    // The earliest month: no previous values, every percentage faulty.
    const HeadcountComparison first = CompareHeadcounts("202001", "", &january, nullptr);
    ASSERT_EQ(first.messages.size(), 1u);
    EXPECT_EQ(first.messages[0], kNoPreviousReport);
    EXPECT_EQ(first.lines[0].chosen, "19");
    EXPECT_TRUE(first.lines[0].faulty);

    // A month of 2011 is compared with one of 2011 only.
    MonthlyRow january2011{"201101", "1", {}};
    january2011.set("STAT_155", "7");
    const HeadcountComparison y2011 = CompareHeadcounts("201101", "201012", &january2011, &january);
    ASSERT_EQ(y2011.messages.size(), 1u);
    EXPECT_EQ(y2011.messages[0], kNotComparable);
    // The row holds "7", but a comparison that is refused does not load it.
    EXPECT_EQ(y2011.lines[0].chosen, "0");
    EXPECT_EQ(y2011.lines[0].label,
              "A kifizetőhely (a jogviszony kódnak megfelelő) létszáma összesen");
    EXPECT_TRUE(CompareHeadcounts("201102", "201101", &january2011, &january2011).messages.empty());

    // No row of the chosen category: everything stays "0".
    const HeadcountComparison none = CompareHeadcounts("202003", "202001", nullptr, &january);
    EXPECT_EQ(none.lines[0].chosen, "0");
    EXPECT_EQ(none.lines[0].previous, "0");
    EXPECT_TRUE(none.chosenKey.empty());
}
