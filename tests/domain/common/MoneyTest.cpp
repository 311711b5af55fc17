/*
 * Checks half-even rounding and the reading and writing of daily bases held in fillér.
 */
#include "domain/common/Money.h"

#include <gtest/gtest.h>

using namespace dornave::domain;

TEST(Money, RoundHalfEven) {
    struct Case {
        std::int64_t num, den, expected;
    } cases[] = {
        {250, 100, 2},   {350, 100, 4},   {251, 100, 3}, {249, 100, 2},
        {-250, 100, -2}, {-351, 100, -4}, {10, 3, 3},    {0, 7, 0},
    };
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the tie
    // and gives 3.
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.num, c.den), c.expected) << c.num << "/" << c.den;
}

TEST(Money, DailyBaseParseAndFormat) {
    // Either decimal separator is read, and a single decimal counts as tens of fillér: "1425,5" is
    // 142550.
    EXPECT_EQ(ParseDailyBase("  1425.00"), 142500);
    EXPECT_EQ(ParseDailyBase("1425,5"), 142550);
    EXPECT_EQ(ParseDailyBase("     0,00"), 0);
    EXPECT_EQ(ParseDailyBase("12 34"), std::nullopt);
    EXPECT_EQ(ParseDailyBase(",50"), std::nullopt);
    EXPECT_EQ(ParseDailyBase("1.234"), std::nullopt);
    EXPECT_EQ(ParseDailyBase(""), std::nullopt);

    EXPECT_EQ(FormatDailyBase(142500), "  1425.00");
    EXPECT_EQ(FormatDailyBase(306900), "  3069.00");
    EXPECT_EQ(FormatDailyBase(0), "     0.00");
    EXPECT_EQ(FormatDailyBase(99999999), "999999.99");
    // Nine characters hold at most 999999.99, so one fillér more has no text.
    EXPECT_EQ(FormatDailyBase(100000000), std::nullopt);
    EXPECT_EQ(FormatDailyBase(-1), std::nullopt);
}
