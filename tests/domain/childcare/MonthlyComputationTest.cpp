#include "domain/childcare/MonthlyComputation.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::childcare;

namespace {

ChildcareRecord Gyed(const char* mode, const char* start, const char* end, const char* base) {
    ChildcareRecord rec;
    rec.kind = ChildcareKind::Gyed;
    rec.key = {2023, 1};
    rec.statusz = "1";
    rec.jovtip = mode;
    rec.fk = start;
    rec.fv = end;
    rec.napalap = base;
    rec.gyeszul = "2021.05.01";
    rec.extra = "1";
    return rec;
}

struct Rounded {
    std::int64_t benefit, maximum;
    friend bool operator==(const Rounded&, const Rounded&) = default;
};

Rounded Round(const MonthlyAmounts& a) {
    return {a.benefit.Rounded(), a.maximum.Rounded()};
}

std::ostream& operator<<(std::ostream& os, const Rounded& r) {
    return os << "B=" << r.benefit << " X=" << r.maximum;
}

} // namespace

TEST(MonthlyComputation, Honapszamol3Months) {
    struct Case {
        const char *start, *end, *base;
        Rounded expected;
    } cases[] = {
        // Every month above the maximum: B = X = three times 324800.
        {"2023.01.01", "2023.03.31", " 20000,00", {974400, 974400}},
        // One month from day 10 to day 20: X = 324800 / 30 × 11, B = 1000 × 11 × 0.7.
        {"2023.03.10", "2023.03.20", "  1000,00", {7700, 119093}},
        // From the 10th to the end of the month, then a part month up to the 15th.
        {"2023.03.10", "2023.04.15", "  1000,00", {15400 + 10500, 238187 + 162400}},
        // From the 1st to the 15th.
        {"2023.04.01", "2023.04.15", " 20000,00", {162400, 162400}},
        // 1234,50 × 30 × 0.7 = 25924,5: the tie goes to the even forint.
        {"2023.04.01", "2023.04.30", "  1234,50", {25924, 324800}},
        // 1234,70 × 30 × 0.7 = 25928,7.
        {"2023.04.01", "2023.04.30", "  1234,70", {25929, 324800}},
        {"2023.04.02", "2023.04.01", "  1000,00", {0, 0}},
    };
    for (const Case& c : cases) {
        const ChildcareRecord rec = Gyed("1", c.start, c.end, c.base);
        const auto computed = Honapszamol3(rec, 324800, *ReadDate(c.start), *ReadDate(c.end));
        ASSERT_TRUE(computed);
        EXPECT_EQ(Round(*computed), c.expected) << c.start << " " << c.end;
    }
}

TEST(MonthlyComputation, Honapszamol3CapsMode3BeforeJanuary2015) {
    // Mode "3" is capped at the single daily value of the year for a child born after April 2010.
    ChildcareRecord rec = Gyed("3", "2014.04.01", "2014.04.30", "  9000,00");
    rec.gyeszul = "2014.01.01";
    const Date start = *ReadDate(rec.fk), end = *ReadDate(rec.fv);
    // 101500 / 30 × 30 × 0.7 = 71050
    EXPECT_EQ(Round(*Honapszamol3(rec, 142100, start, end)), (Rounded{71050, 142100}));
    rec.gyeszul = "2010.04.30"; // double value: 2 × 101500 / 30 × 30 × 0.7 = 142100
    EXPECT_EQ(Round(*Honapszamol3(rec, 142100, start, end)), (Rounded{142100, 142100}));
    rec.fk = "2015.01.01"; // no cap from 2015: 9000 × 30 × 0.7 = 189000 > M
    EXPECT_EQ(Round(*Honapszamol3(rec, 142100, start, end)), (Rounded{142100, 142100}));
    rec.fk = "2014.04.01";
    rec.gyeszul = "2014.02.30";
    EXPECT_FALSE(Honapszamol3(rec, 142100, start, end));
}

TEST(MonthlyComputation, WholePeriodAcrossAYearBoundary) {
    // Mode "1": each year with its own maximum, both with the first daily base.
    ChildcareRecord rec = Gyed("1", "2022.10.01", "2023.03.31", " 10000,00");
    rec.napalap2 = " 99999,00";
    // Oct, Nov, Dec 2022: 217000 + 210000 + 217000, X = 3 × 280000;
    // Jan, Feb, Mar 2023: 217000 + 196000 + 217000, X = 3 × 324800.
    EXPECT_EQ(Round(*GyedWholePeriodAmounts(rec)), (Rounded{1274000, 1814400}));

    // Mode "4": the second base from the second year; one-month segments go day by day.
    rec = Gyed("4", "2022.12.15", "2023.01.31", "  5000,00");
    rec.napalap2 = "  6000,00";
    // 2022: 17 days, B = 5000 × 17 × 0.7, X = 280000 / 30 × 17;
    // 2023: 31 days, B = 6000 × 31 × 0.7, X = 324800 / 30 × 31.
    EXPECT_EQ(Round(*GyedWholePeriodAmounts(rec)), (Rounded{59500 + 130200, 158667 + 335627}));

    // Benefit type "2": the substitute bases of each year, full months capped at 70 % of the
    // guaranteed wage minimum (182000 in 2022, 207480 in 2023).
    rec = Gyed("3", "2022.11.01", "2023.02.28", "  1000,00");
    rec.extra = "2";
    EXPECT_EQ(Round(*GyedWholePeriodAmounts(rec)),
              (Rounded{182000 + 182000 + 207480 + 193648, 2 * 280000 + 2 * 324800}));

    // Ongoing: up to the quarter end.
    rec = Gyed("1", "2022.12.01", "    .  .  ", " 20000,00");
    rec.statusz = "2";
    EXPECT_EQ(Round(*GyedWholePeriodAmounts(rec)), (Rounded{280000 + 3 * 324800, 1254400}));

    rec.fk = "2022.12.32";
    EXPECT_FALSE(GyedWholePeriodAmounts(rec));
}

TEST(MonthlyComputation, WholePeriodWithinOneYearUsesThatYearsMaximum) {
    struct Case {
        const char *start, *end;
        std::int64_t maximum;
    } cases[] = {
        {"2019.03.01", "2019.03.31", 208600},
        {"2021.03.01", "2021.03.31", 234360},
        {"2022.03.01", "2022.03.31", 280000},
        {"2023.03.01", "2023.03.31", 324800},
    };
    for (const Case& c : cases) {
        const ChildcareRecord rec = Gyed("1", c.start, c.end, " 30000,00");
        EXPECT_EQ(Round(*GyedWholePeriodAmounts(rec)), (Rounded{c.maximum, c.maximum})) << c.start;
    }
}
