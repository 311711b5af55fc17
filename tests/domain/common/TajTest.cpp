/*
 * Checks which texts are accepted as a TAJ number.
 */
#include "domain/common/Taj.h"

#include <gtest/gtest.h>

using dornave::domain::IsValidTaj;

// With weights 3 and 7 in turn, the first eight digits of 123456788 sum to 188, whose last digit
// equals the ninth digit, 8.
TEST(Taj, CheckDigit) {
    struct Case {
        const char* taj;
        bool valid;
    } cases[] = {
        {"123456788", true},  {"123456789", false}, {"166384020", true},
        {"000000000", true},  {"12345678", false},  {"1234567880", false},
        {"12345678a", false}, {"12345 788", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidTaj(c.taj), c.valid) << c.taj;
}
