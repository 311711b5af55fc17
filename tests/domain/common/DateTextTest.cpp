/*
 * Pins the fixed-width text of a date, the reading of it and the blank field value.
 */
#include "domain/common/DateText.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace std::chrono;

TEST(DateText, FormatsAndEmptyFieldSortsFirst) {
    EXPECT_EQ(DateText(2023y / 3 / 1), "2023.03.01");
    EXPECT_EQ(DateText(std::nullopt), "    .  .  ");
    // The blank text compares lower because a space ranks below every digit in character order.
    EXPECT_LT(DateText(std::nullopt), DateText(1900y / 1 / 1));
}

TEST(DateText, ParsesOnlyCompleteExistingDates) {
    struct Case {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {"2023.03.01", 2023y / 3 / 1},   {"2024.02.29", 2024y / 2 / 29},
        {"2023.02.29", std::nullopt},    {"2024.13.45", std::nullopt},
        {"2023.3.1", std::nullopt},      {"2023-03-01", std::nullopt},
        {"    .  .  ", std::nullopt},    {"2023.03. 1", std::nullopt},
        {" 2023.03.01 ", 2023y / 3 / 1},
    };
    // Shape alone is not enough: "2023.02.29" names no day of that year. Spaces are dropped around
    // the text but not inside it, so "2023.03. 1" fails.
    for (const auto& c : cases)
        EXPECT_EQ(ReadDate(c.text), c.date) << c.text;
    EXPECT_TRUE(IsBlankDateText(""));
    EXPECT_TRUE(IsBlankDateText(kEmptyDateText));
    EXPECT_FALSE(IsBlankDateText("2023.  .  "));
}
