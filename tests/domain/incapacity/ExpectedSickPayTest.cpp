/*
 * Checks the sick pay computed from an incapacity record and the warnings given when an entered
 * gross amount strays from it. Case builds the record, while Active and TurningPassive fill in the
 * category, character and activity shared by many rows. Daily bases go in as fillér and amounts
 * come out as whole forints. Where passive days could fall on days of either rate, the result also
 * carries a lower and an upper bound. Where no amount can be computed, the previous amount, passed
 * as the last argument, is expected back.
 */
#include "domain/incapacity/ExpectedSickPay.h"

#include "IncapacityTestRecords.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::testing;

namespace {

using Amount = std::optional<std::int64_t>;
using Lines = std::vector<std::string>;

// Lower-rate, higher-rate, hospital, accident and passive days.
struct Days {
    int lower, higher, hospital, accident;
    std::optional<int> passive;
};

IncapacityRecord Case(int category, std::optional<int> character, std::optional<int> activity,
                      const char* start, Filler base, Days days) {
    IncapacityRecord r = SickPayCase();
    r.ker_kat = category;
    r.tap_jel = character;
    r.akt_passz = activity;
    // The span is 30 days whatever the day counts say. The counts are set on their own, so a row
    // can use 50 lower-rate days to bring out a rounding.
    SetSpan(r, start, 30);
    r.tap_alap = BaseText(base);
    r.hatvan = days.lower;
    r.hetven = days.higher;
    r.korhazi = days.hospital;
    r.baleseti = days.accident;
    r.passz_nap = days.passive;
    return r;
}

IncapacityRecord Active(const char* start, Filler base, Days days) {
    return Case(2, 8, 1, start, base, days);
}

// Activity 3 mixes active and passive days in one case, so both caps can apply to it.
IncapacityRecord TurningPassive(const char* start, Filler base, Days days) {
    return Case(2, 8, 3, start, base, days);
}

} // namespace

// A sick-pay day pays base times rate, limited by the cap of the start date. A base of 10000
// forints at 60 % gives 6000 a day and 60000 for ten days. A base of 30000 would give 18000 a day,
// is cut to 13333.33 and comes to 133333.
TEST(CheckExpectedSickPay, ExpectedAmounts) {
    // The cap is rounded to fillér before it is multiplied by the days. In 2013 that gives 6533.33
    // × 50 = 326666.5, a tie that goes to the even 326666; the unrounded cap would give 326667.
    const struct {
        const char* what;
        // Accident days pay the full base, 10 × 5000 = 50000. Category 5 drops to 90 % for starts
        // from 2010.01.01 and gives 45000, while category 4 stays at the full base.
        IncapacityRecord record;
        // Passive days are part of the rate days, not added to them. With 10 lower-rate, 20
        // higher-rate and 5 passive days the full pay is 170000. Passive days pay 4600, so placing
        // them among the 6000 days costs 5 × 1400 and gives the lower bound 163000; among the 5000
        // days they cost 5 × 400 and give the upper bound 168000, which is also the expected
        // amount.
        Amount expected, lower, upper;
    } cases[] = {
        {"rate below the cap", Active("2022.03.01", 1000000, {0, 10, 0, 0, {}}), 60000, {}, {}},
        {"cap binds, rounded", Active("2022.03.01", 3000000, {0, 10, 0, 0, {}}), 133333, {}, {}},
        {"2011 cap until 04.30", Active("2011.04.30", 3000000, {0, 10, 0, 0, {}}), 104000, {}, {}},
        {"2011 cap from 05.01", Active("2011.05.01", 3000000, {0, 10, 0, 0, {}}), 52000, {}, {}},
        {"2025 cap, 2 × 290800 / 30",
         Active("2025.03.01", 4000000, {0, 10, 0, 0, {}}),
         193867,
         {},
         {}},
        {"a year after the table goes by its last year",
         Active("2027.01.01", 4000000, {0, 10, 0, 0, {}}),
         215200,
         {},
         {}},
        {"passive right, passive cap",
         Case(2, 8, 2, "2022.03.01", 1000000, {0, 10, 0, 0, {}}),
         46000,
         {},
         {}},
        {"60/70/60 % until 2009.07.31",
         Active("2009.07.31", 1000000, {1, 1, 1, 0, {}}),
         19000,
         {},
         {}},
        {"50/60/50 % from 2009.08.01",
         Active("2009.08.01", 1000000, {1, 1, 1, 0, {}}),
         16000,
         {},
         {}},
        {"half a forint rounds to even, down",
         Active("2022.03.01", 100100, {1, 0, 0, 0, {}}),
         500,
         {},
         {}},
        {"half a forint rounds to even, up",
         Active("2022.03.01", 100300, {1, 0, 0, 0, {}}),
         502,
         {},
         {}},
        {"capped half forint, down",
         Active("2013.03.01", 2000000, {50, 0, 0, 0, {}}),
         326666,
         {},
         {}},
        {"capped half forint, up",
         Active("2014.03.01", 2000000, {50, 0, 0, 0, {}}),
         338334,
         {},
         {}},
        {"commuting accident until 2009.12.31",
         Case(5, 1, 1, "2009.12.31", 500000, {0, 0, 0, 10, {}}),
         50000,
         {},
         {}},
        {"commuting accident from 2010.01.01",
         Case(5, 1, 1, "2010.01.01", 500000, {0, 0, 0, 10, {}}),
         45000,
         {},
         {}},
        {"accident category after 2009 whatever the character",
         Case(4, std::nullopt, std::nullopt, "2015.03.01", 500000, {0, 0, 0, 10, {}}),
         50000,
         {},
         {}},
        {"occupational disease before 2010",
         Case(6, 2, 1, "2009.06.01", 500000, {0, 0, 0, 10, {}}),
         50000,
         {},
         {}},
        {"turning passive, higher-rate days only",
         TurningPassive("2020.03.01", 1000000, {0, 20, 0, 0, 5}),
         113000,
         {},
         {}},
        {"turning passive, lower-rate days only",
         TurningPassive("2020.03.01", 1000000, {20, 0, 0, 0, 5}),
         98000,
         {},
         {}},
        {"turning passive, passive below both",
         TurningPassive("2020.03.01", 1000000, {10, 20, 0, 0, 5}), 168000, 163000, 168000},
        {"turning passive, passive equal to higher-rate days",
         TurningPassive("2020.03.01", 1000000, {10, 5, 0, 0, 5}), 78000, 73000, 78000},
        {"turning passive, passive above both",
         TurningPassive("2020.03.01", 1000000, {10, 5, 0, 0, 12}), 73200, 70200, 73200},
        {"hospital days count with the lower-rate ones",
         TurningPassive("2020.03.01", 1000000, {4, 5, 6, 0, 12}), 73200, 70200, 73200},
    };
    for (const auto& c : cases) {
        // A gross of "1" can be read, which is all these rows need; the warnings it may cause are
        // not compared here.
        const ExpectedSickPayResult result = CheckExpectedSickPay(c.record, "1", std::nullopt);
        EXPECT_EQ(result.expected, c.expected) << c.what;
        EXPECT_EQ(result.lower, c.lower) << c.what;
        EXPECT_EQ(result.upper, c.upper) << c.what;
        EXPECT_FALSE(result.unreadable) << c.what;
    }
}

// The tolerance is 150 forints upwards and ten percent downwards, both limits included: 60000
// allows 54000 to 60150. With a range, the upper bound takes the 150 and the lower one the ten
// percent, so 163000 and 168000 allow 146700 to 168150. The message names the bound that was
// crossed and repeats the gross as typed, with its leading zero; an empty gross counts as 0.
TEST(CheckExpectedSickPay, WarnsAbove150AndMoreThanTenPercentBelow) {
    const IncapacityRecord single = Active("2022.03.01", 1000000, {0, 10, 0, 0, {}});
    const IncapacityRecord estimated = TurningPassive("2020.03.01", 1000000, {10, 20, 0, 0, 5});
    const IncapacityRecord capped2025 = Active("2025.03.01", 4000000, {0, 10, 0, 0, {}});
    const struct {
        // The rows refer to the records above instead of copying them, so those must outlive the
        // loop.
        const IncapacityRecord& record;
        const char* gross;
        Lines warnings;
    } cases[] = {
        {single, "60150", {}},
        {single, "54000", {}},
        {single, "60151", {"Hibásan számolt érték: 60151 > 60000"}},
        {single, "53999", {"Hibásan számolt érték: 53999 < 60000"}},
        {single, "060151", {"Hibásan számolt érték: 060151 > 60000"}},
        {single, "", {"Hibásan számolt érték: 0 < 60000"}},
        {estimated, "146700", {}},
        {estimated, "168150", {}},
        {estimated, "146699", {"Hibásan számolt érték: 146699 < 163000"}},
        {estimated, "168151", {"Hibásan számolt érték: 168151 > 168000"}},
        {capped2025, "194017", {}},
        {capped2025, "194018", {"Hibásan számolt érték: 194018 > 193867"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckExpectedSickPay(c.record, c.gross, std::nullopt).warnings, c.warnings)
            << c.gross;
}

// An empty activity leaves nothing to compute from. A previous amount then takes the place of the
// expected one and is checked with the same tolerance; without it there is no comparison and so no
// warning.
TEST(CheckExpectedSickPay, WithoutActivityThePreviousAmountIsUsed) {
    const IncapacityRecord r = Case(2, 8, std::nullopt, "2022.03.01", 1000000, {0, 10, 0, 0, {}});

    const ExpectedSickPayResult kept = CheckExpectedSickPay(r, "60151", 60000);
    EXPECT_EQ(kept.expected, 60000);
    EXPECT_EQ(kept.warnings, Lines{"Hibásan számolt érték: 60151 > 60000"});

    const ExpectedSickPayResult none = CheckExpectedSickPay(r, "60151", std::nullopt);
    EXPECT_EQ(none.expected, std::nullopt);
    EXPECT_TRUE(none.warnings.empty());
}

// A case of sick leave alone has no sick pay to compare, so even a gross of 99999 gives no warning
// and the previous 500 is kept. The reset is asked for only while the daily base is not already
// zero.
TEST(CheckExpectedSickPay, SickLeaveOnlyResetsTheDailyBase) {
    IncapacityRecord r = SickLeaveCase();
    r.tap_alap = BaseText(142500);
    const ExpectedSickPayResult reset = CheckExpectedSickPay(r, "99999", 500);
    EXPECT_TRUE(reset.resetDailyBase);
    EXPECT_EQ(reset.expected, 500);
    EXPECT_TRUE(reset.warnings.empty());

    r.tap_alap = BaseText(0);
    EXPECT_FALSE(CheckExpectedSickPay(r, "0", std::nullopt).resetDailyBase);
}

// A blank start, an empty day count or a gross with a letter in it ends the check. The result is
// marked unreadable and keeps the previous 700, so a half-filled form neither loses that amount
// nor raises a warning.
TEST(CheckExpectedSickPay, UnreadableValuesStopTheCheck) {
    const IncapacityRecord good = Active("2022.03.01", 1000000, {0, 10, 0, 0, {}});
    IncapacityRecord noStart = good;
    noStart.ker_kezd = kEmptyDateText;
    IncapacityRecord noDays = good;
    noDays.hetven.reset();
    const struct {
        const char* what;
        const IncapacityRecord& record;
        const char* gross;
    } cases[] = {{"no start", noStart, "1"}, {"empty count", noDays, "1"}, {"gross", good, "1a"}};
    for (const auto& c : cases) {
        const ExpectedSickPayResult result = CheckExpectedSickPay(c.record, c.gross, 700);
        EXPECT_TRUE(result.unreadable) << c.what;
        EXPECT_EQ(result.expected, 700) << c.what;
        EXPECT_TRUE(result.warnings.empty()) << c.what;
    }
}
