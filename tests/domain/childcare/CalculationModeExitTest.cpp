/*
 * Checks what happens when the user leaves the calculation mode field of a childcare record.
 * Leaving() builds a record, the test changes the fields that matter, and LeaveCalculationMode
 * answers with one outcome: the verdict on the field, the daily bases to fill in, which inputs
 * stay enabled, where the focus goes and the limits for mode 4. The result depends on the benefit
 * kind, the mode, the start of payment, the child's birth and the report year.
 * CalculationModeLimits has to give the same limits as the outcome.
 */
#include "domain/childcare/CalculationModeExit.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::childcare;
using Focus = CalculationModeOutcome::Focus;

namespace {

// Gives a record of report period 2023/2 with the payment still running, which the blank date in
// `fv` stands for. Tests that need another report year, benefit type or end of payment set it
// afterwards.
ChildcareRecord Leaving(ChildcareKind kind, const char* mode, const char* start,
                        const char* childBirth = "2022.01.10") {
    ChildcareRecord rec;
    rec.kind = kind;
    rec.key = {2023, 2};
    rec.statusz = "1";
    rec.jovtip = mode;
    rec.fk = start;
    rec.fv = "    .  .  ";
    rec.gyeszul = childBirth;
    rec.ujra = "1";
    // Only a GYED record starts with a benefit type here; for CSED it stays empty.
    rec.extra = kind == ChildcareKind::Gyed ? "1" : "";
    return rec;
}

// A payment from 2012 still running in the report year 2023 ends on that year's value.
const Mode4Limits kReportYearLimits{1546667, 0, 0}; // 2 × the minimum wage of 2023 / 30

} // namespace

TEST(CalculationModeExit, RefusalsKeepTheFocusAndFillNothing) {
    struct Case {
        const char* name;
        ChildcareRecord rec;
        std::string message;
    };
    ChildcareRecord type3 = Leaving(ChildcareKind::Gyed, "5", "2020.01.01");
    type3.extra = "3";
    // 2010.04.30 is the last birth date before the limit. The report year matters as well: with
    // 2023 a GYED record in mode 3 is accepted for a child born in March 2010, as a test below
    // shows.
    ChildcareRecord year2011 = Leaving(ChildcareKind::Gyed, "3", "2011.03.01", "2010.04.30");
    year2011.key.ev = 2011;
    ChildcareRecord mode6 = Leaving(ChildcareKind::Gyed, "6", "2016.01.01", "2010.04.30");
    mode6.extra = "3";
    // The same record without a birth date. It has to end in the date error, not in the message
    // about May 2010, because there is no date to compare.
    ChildcareRecord mode6Unread = mode6;
    mode6Unread.gyeszul = "";
    const Case cases[] = {
        {"benefit type 3", type3, "Nem megengedett érték!Csak 6 lehet!"},
        {"empty", Leaving(ChildcareKind::Csed, "", "2023.01.01"), "A mező kitöltése kötelező"},
        {"zero", Leaving(ChildcareKind::Csed, "0", "2023.01.01"), "A mező kitöltése kötelező"},
        {"mode 3 without a start", Leaving(ChildcareKind::Csed, "3", "    .  .  "), kDateError},
        {"mode 4 without a start", Leaving(ChildcareKind::Gyed, "4", "    .  .  "), kDateError},
        {"mode 6 without the child's birth", mode6Unread, kDateError},
        {"mode 3 in 2011, child born before May 2010", year2011,
         "2010. május 1 előtt született gyermeknél ez típus nem alkalmazható!"},
        {"mode 6, child born before May 2010", mode6,
         "Csak 2010. május 1, vagy azt követően született gyermeknél alkalmazható kód"},
    };
    for (const Case& c : cases) {
        const CalculationModeOutcome out = LeaveCalculationMode(c.rec);
        EXPECT_TRUE(out.field.refused()) << c.name;
        // Compares the whole list, so a second message beside the expected one fails the test too.
        EXPECT_EQ(out.field.messages, std::vector<std::string>{c.message}) << c.name;
        EXPECT_TRUE(out.enapiEnabled) << c.name;
    }
}

// The amount follows from the mode, the type and the start of payment, so there is nothing left to
// type. For 2023 it is the guaranteed minimum over 30: 296400 / 30 = 9880.
TEST(CalculationModeExit, FixedDailyBasesLockTheFieldAndMoveOn) {
    struct Case {
        ChildcareKind kind;
        const char* mode;
        const char* type;
        const char* start;
        std::string base;
    };
    const Case cases[] = {
        {ChildcareKind::Gyed, "8", "2", "2023.03.01", "  9880,00"},
        {ChildcareKind::Gyed, "8", "2", "2019.12.31", "  4966,00"},
        // Stored in its nine-character form, not as the short "  3069".
        {ChildcareKind::Gyed, "6", "3", "2021.05.10", "  3069,00"},
    };
    for (const Case& c : cases) {
        ChildcareRecord rec = Leaving(c.kind, c.mode, c.start, "2020.01.01");
        rec.extra = c.type;
        // Set beforehand to show that filling the first daily base leaves the second as it was.
        rec.napalap2 = "  1000,00";
        const CalculationModeOutcome out = LeaveCalculationMode(rec);
        EXPECT_FALSE(out.field.refused()) << c.start;
        // Fatal if it fails, because the next lines read through `bases`.
        ASSERT_TRUE(out.bases) << c.start;
        EXPECT_EQ(out.bases->napalap, c.base) << c.start;
        EXPECT_EQ(out.bases->napalap2, "  1000,00") << c.start;
        EXPECT_FALSE(out.enapiEnabled) << c.start;
        EXPECT_EQ(out.focus, Focus::Ebio) << c.start;
    }
}

TEST(CalculationModeExit, Mode3FillsAndLocksWhereTheRulesSay) {
    // CSED: filled, locked, on to the whole-period amount.
    CalculationModeOutcome csed =
        LeaveCalculationMode(Leaving(ChildcareKind::Csed, "3", "2011.03.01"));
    ASSERT_TRUE(csed.bases);
    // The same value as the 2011 limit of mode 4 below, 520000 fillér, taken by the year in which
    // payment started.
    EXPECT_EQ(csed.bases->napalap, "  5200,00");
    EXPECT_FALSE(csed.enapiEnabled);
    EXPECT_EQ(csed.focus, Focus::Ebio);

    // GYED from 2015 on: filled, and the user goes on in the daily base.
    const CalculationModeOutcome late =
        LeaveCalculationMode(Leaving(ChildcareKind::Gyed, "3", "2022.11.01", "2022.03.01"));
    // The minimum wage of the starting year over 30: 200000 / 30 = 6666,67. The report year 2023
    // would have given 232000 / 30 = 7733,33.
    EXPECT_EQ(late.bases->napalap, "  6666,67");
    EXPECT_TRUE(late.enapiEnabled);
    EXPECT_EQ(late.enapi23Enabled, false);
    EXPECT_EQ(late.focus, Focus::Enapi);

    // GYED before 2015: every daily base locked.
    const CalculationModeOutcome early =
        LeaveCalculationMode(Leaving(ChildcareKind::Gyed, "3", "2010.09.01", "2010.03.01"));
    EXPECT_EQ(early.bases->napalap, "  4900,00");
    EXPECT_EQ(early.bases->napalap2, "  4900,00");
    EXPECT_FALSE(early.enapiEnabled);
    EXPECT_EQ(early.enapi23Enabled, false);
    EXPECT_EQ(early.focus, Focus::Ebio);

    // Report year 2011 with a child born after April 2010: one daily base only.
    ChildcareRecord year2011 = Leaving(ChildcareKind::Gyed, "3", "2010.09.01", "2010.05.01");
    // A birth on 2010.05.01 is the first one accepted for report year 2011; one day earlier is
    // among the refusals above. The second and third bases are set to the zero text, not left
    // blank.
    year2011.key.ev = 2011;
    const CalculationModeOutcome single = LeaveCalculationMode(year2011);
    EXPECT_FALSE(single.field.refused());
    EXPECT_EQ(single.bases->napalap2, kZeroDailyBase);
    EXPECT_EQ(single.bases->napalap3, kZeroDailyBase);
}

TEST(CalculationModeExit, Mode4SetsItsLimits) {
    // Born one day before May 2010, so the second and third daily bases are open. The record
    // `young` below differs by that single day and has them closed.
    ChildcareRecord old = Leaving(ChildcareKind::Gyed, "4", "2012.01.01", "2010.04.30");
    const CalculationModeOutcome out = LeaveCalculationMode(old);
    EXPECT_FALSE(out.field.refused());
    EXPECT_EQ(out.mode4, kReportYearLimits);
    EXPECT_EQ(out.enapi23Enabled, true);
    EXPECT_EQ(out.focus, Focus::Enapi);
    // The limits can also be asked for without leaving the field, and both ways must agree.
    EXPECT_EQ(CalculationModeLimits(old), kReportYearLimits);

    ChildcareRecord young = Leaving(ChildcareKind::Gyed, "4", "2012.01.01", "2010.05.01");
    EXPECT_EQ(LeaveCalculationMode(young).enapi23Enabled, false);

    // The payment's years end with its end, or with the report year while it runs.
    struct Case {
        const char* start;
        const char* end;
        int reportYear;
        Mode4Limits limits;
    };
    // A payment begun in 2011 gets one limit for each year it reaches, in fillér: 520000 for 2011
    // and 620000 for 2012. The one begun in 2016 gets a single limit from the year it ended, and
    // its report year 2023 has no effect because the end is known.
    const Case cases[] = {
        {"2011.03.01", "2012.02.29", 2012, {520000, 620000, 0}},
        {"2011.03.01", "    .  .  ", 2011, {520000, 0, 0}},
        {"2011.03.01", "    .  .  ", 2012, {520000, 620000, 0}},
        {"2016.03.01", "2017.02.28", 2023, {850000, 0, 0}},
    };
    for (const Case& c : cases) {
        ChildcareRecord rec = Leaving(ChildcareKind::Gyed, "4", c.start, "2010.04.30");
        rec.fv = c.end;
        rec.key.ev = c.reportYear;
        EXPECT_EQ(CalculationModeLimits(rec), c.limits) << c.start << " " << c.end;
    }

    // Another mode keeps the limits in force.
    ChildcareRecord other = Leaving(ChildcareKind::Csed, "1", "2023.01.01");
    // Values no wage would give, so finding them again proves that they were carried over and not
    // worked out anew.
    other.mode4 = {1, 2, 3};
    const CalculationModeOutcome plain = LeaveCalculationMode(other);
    EXPECT_EQ(plain.mode4, (Mode4Limits{1, 2, 3}));
    EXPECT_EQ(CalculationModeLimits(other), (Mode4Limits{1, 2, 3}));
    // Mode 1 fills nothing in, so the user goes on to type the daily base.
    EXPECT_FALSE(plain.bases);
    EXPECT_EQ(plain.focus, Focus::Enapi);
    EXPECT_FALSE(plain.field.faultyShown());
}
