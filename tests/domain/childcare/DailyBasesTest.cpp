/*
 * Checks the rules for daily bases: the nine-character text form, the yearly limits, the refusals
 * of calculation modes and the verdicts on the three base fields, plus the day count on leaving
 * the end of payment. Amounts travel as text in the record and are compared as whole hundredths,
 * so 5000,01 is 500001. The builders below give a GYED or CSED record with little more than mode,
 * start and report quarter, and each test fills in just the fields its rule reads. Many cases sit
 * in pairs on the two sides of a limit, so a shifted date or a changed comparison fails one of
 * them.
 */
#include "domain/childcare/DailyBases.h"
#include "domain/childcare/PaymentDays.h"
#include "domain/common/StatutoryTables.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::childcare;

namespace {

// The child's birth in 2022 lies after April 2010, so the single daily value applies wherever the
// rule asks for the birth. A test that needs the double value on that ground has to move gyeszul
// back.
ChildcareRecord Gyed(const char* mode, const char* start) {
    ChildcareRecord rec;
    rec.kind = ChildcareKind::Gyed;
    rec.key = {2023, 2};
    rec.jovtip = mode;
    rec.fk = start;
    rec.gyeszul = "2022.01.10";
    return rec;
}

// Built on the GYED record, so the child's birth has to be cleared again; CSED cases here run
// without one.
ChildcareRecord Csed(const char* mode, const char* start) {
    ChildcareRecord rec = Gyed(mode, start);
    rec.kind = ChildcareKind::Csed;
    rec.gyeszul.clear();
    return rec;
}

} // namespace

// The form is right-aligned with a decimal comma and two decimals: "1425" becomes "1425,00", seven
// characters, and gets two blanks in front. Blank input counts as zero, a missing whole part
// becomes 0 and missing decimals are filled up. "1000000,5" would need ten characters, so there is
// no result, just as for a third decimal, a second comma or a letter.
TEST(DailyBases, NormalizeKeepsTheNineCharacterForm) {
    struct Case {
        const char* typed;
        std::optional<std::string> shown;
    } cases[] = {
        {"1425", "  1425,00"},      {"  1425,5 ", "  1425,50"},  {"", "     0,00"},
        {"    ", "     0,00"},      {"0", "     0,00"},          {"123456", "123456,00"},
        {"999999,99", "999999,99"}, {",5", "     0,50"},         {"12,", "    12,00"},
        {"  3069", "  3069,00"},    {"1000000,5", std::nullopt}, // does not fit nine characters
        {"12,345", std::nullopt},   {"1,2,3", std::nullopt},     {"12a", std::nullopt},
    };
    // The quotes around the typed text make blank and empty inputs tell apart in a failure
    // message.
    for (const Case& c : cases)
        EXPECT_EQ(NormalizeDailyBase(c.typed), c.shown) << '"' << c.typed << '"';
}

// The stored form has a point where the shown form has a comma, and both keep the padding. The
// value reader takes either one.
TEST(DailyBases, ShownAndStoredForms) {
    EXPECT_EQ(StoredDailyBase("  1425,50"), "  1425.50");
    EXPECT_EQ(ShownDailyBase("  1425.50"), "  1425,50");
    EXPECT_EQ(DailyBaseValue("  1425.50"), 142550);
    EXPECT_EQ(DailyBaseValue("  1425,50"), 142550);
    // Empty text reads as zero, but unreadable text gives no value at all, so callers have to keep
    // the two apart.
    EXPECT_EQ(DailyBaseValue(""), 0);
    EXPECT_EQ(DailyBaseValue("x"), std::nullopt);
    EXPECT_FALSE(DailyBaseFilled(kZeroDailyBase));
    EXPECT_FALSE(DailyBaseFilled(""));
    // One hundredth is enough to count as filled; only zero and empty text are unfilled.
    EXPECT_TRUE(DailyBaseFilled("     0,01"));
}

TEST(DailyBases, Mode4LimitsCoverTheYearsOfThePayment) {
    const auto v = [](int year) { return DoubleDailyValue(year).RoundedToFiller(); };
    // Marker values, not real limits: a 2 or 3 in an expected result proves that this limit was
    // left as it was. For 2011 alone the result is {v(2011), 2, 3}, whereas from 2013 on the
    // unused limits are set to 0.
    const Mode4Limits inForce{1, 2, 3};
    struct Case {
        int start, end;
        Mode4Limits limits;
    };
    const Case cases[] = {
        // Up to 2012 each year of the payment sets its own value.
        {2010, 2012, {v(2010), v(2011), v(2012)}},
        {2011, 2011, {v(2011), 2, 3}},
        {2011, 2012, {v(2011), v(2012), 3}},
        // From 2013 only the first value, of the payment's last year.
        {2012, 2014, {v(2014), 0, 0}},
        {2016, 2016, {v(2016), 0, 0}},
        // Never past the tables' last year; a start after it counts as that one year.
        {2023, kLastTableYear + 4, {v(kLastTableYear), 0, 0}},
        {kLastTableYear + 4, kLastTableYear + 4, {v(kLastTableYear), 0, 0}},
        // An end before the start: the start year alone.
        {2012, 2010, {v(2012), 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mode4LimitsFor(c.start, c.end, inForce), c.limits) << c.start << "–" << c.end;
}

// An empty result means the mode is allowed; otherwise the text is the refusal to show. The rows
// bracket the limits: in a 2013 report, GYED mode "3" is refused for a start on 2012.12.31 and
// allowed from 2013.01.01, while CSED mode "5" in 2015 goes the other way, allowed up to
// 2014.12.31 and refused from the next day.
TEST(DailyBases, CalculationModeRefusals) {
    struct Case {
        ChildcareRecord rec;
        std::optional<std::string_view> refusal;
    };
    const std::string_view no = "Nem megengedett érték!";
    // Takes the record by value, so each row changes its own copy.
    auto with = [](ChildcareRecord rec, auto change) {
        change(rec);
        return rec;
    };
    const Case cases[] = {
        {with(Gyed("3", "2012.01.01"),
              [](auto& r) {
                  // With status "2" in a 2012 report, a start on 1 January is refused and one on 2
                  // January, in the next row, is allowed.
                  r.statusz = "2";
                  r.key.ev = 2012;
              }),
         no},
        {with(Gyed("3", "2012.01.02"),
              [](auto& r) {
                  r.statusz = "2";
                  r.key.ev = 2012;
              }),
         std::nullopt},
        {with(Gyed("6", "2020.01.01"), [](auto& r) { r.extra = "2"; }), no},
        {with(Gyed("6", "2020.01.01"), [](auto& r) { r.extra = "3"; }), std::nullopt},
        {Gyed("5", "2015.06.02"), no},
        {Gyed("5", "2015.06.01"), std::nullopt},
        {Gyed("5", "2018.01.01"), std::nullopt},
        {with(Gyed("5", "2020.01.01"), [](auto& r) { r.extra = "3"; }),
         "Nem megengedett érték!Csak 6 lehet!"},
        {with(Gyed("5", "2020.01.01"), [](auto& r) { r.extra = "4"; }), no},
        {with(Gyed("4", "2020.01.01"), [](auto& r) { r.extra = "4"; }), std::nullopt},
        {with(Gyed("3", "2012.12.31"), [](auto& r) { r.key.ev = 2013; }), no},
        {with(Gyed("3", "2013.01.01"), [](auto& r) { r.key.ev = 2013; }), std::nullopt},
        {with(Csed("5", "2015.01.01"), [](auto& r) { r.key.ev = 2015; }), no},
        {with(Csed("5", "2014.12.31"), [](auto& r) { r.key.ev = 2015; }), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculationModeRefusal(c.rec), c.refusal) << c.rec.jovtip << " " << c.rec.fk;
}

// The second base is filled when the payment may reach a second year: with no end, or with an end
// in a later year than the start. It takes the start year's value too, so both bases show 6666,67
// even for an end in 2023.
TEST(DailyBases, Mode3FillsTheYearsValue) {
    ChildcareRecord rec = Gyed("3", "2022.11.01");
    rec.gyeszul = "2022.03.01";
    // A base typed earlier, there to show that the fill overwrites it.
    rec.napalap2 = "  1000,00";
    auto bases = FillMode3DailyBases(rec);
    ASSERT_TRUE(bases);
    EXPECT_EQ(bases->napalap, "  6666,67"); // the single daily value of 2022
    EXPECT_EQ(bases->napalap2, "  6666,67");
    EXPECT_EQ(bases->napalap3, kZeroDailyBase);

    // Start and end both in 2022 leave no second year, so the second base goes back to zero.
    rec.fv = "2022.12.31";
    EXPECT_EQ(FillMode3DailyBases(rec)->napalap2, kZeroDailyBase);
    // Month 13 makes the end unreadable. That does not fail the fill; it only leaves the second
    // base at zero.
    rec.fv = "2022.13.31";
    EXPECT_EQ(FillMode3DailyBases(rec)->napalap2, kZeroDailyBase);
    rec.fv = "2023.01.31";
    EXPECT_EQ(FillMode3DailyBases(rec)->napalap2, "  6666,67");

    rec.gyeszul = "2010.04.30"; // born before May 2010: the double value
    rec.fv.clear();
    // Doubling comes before rounding: twice the rounded 6666,67 would be 13333,34, not 13333,33.
    EXPECT_EQ(FillMode3DailyBases(rec)->napalap, " 13333,33");

    ChildcareRecord csed = Csed("3", "2011.03.01");
    EXPECT_EQ(FillMode3DailyBases(csed)->napalap, "  5200,00");
    // Without a readable start there is no year to take a value from, so the result is empty.
    csed.fk = "    .  .  ";
    EXPECT_FALSE(FillMode3DailyBases(csed));
}

// The fixed base follows from mode and benefit type together, and for GYED only: the same mode "6"
// with type "3" gives nothing once the record is a CSED one.
TEST(DailyBases, FixedBaseOfModeAndType) {
    ChildcareRecord rec = Gyed("8", "2023.01.01");
    rec.extra = "2";
    EXPECT_EQ(FixedBaseOf(rec), FixedBase::Mode8Type2);
    rec.jovtip = "6";
    rec.extra = "3";
    EXPECT_EQ(FixedBaseOf(rec), FixedBase::Mode6Type3);
    rec.kind = ChildcareKind::Csed;
    EXPECT_EQ(FixedBaseOf(rec), std::nullopt);
    rec.jovtip = "1";
    EXPECT_EQ(FixedBaseOf(rec), std::nullopt);
}

// A message does not mean a refusal: a base above 300000 or below 100 in mode "1" is accepted with
// a notice, while the caps refuse. The caps are inclusive, so 4900,00 and 7400,00 pass and one
// hundredth more fails.
TEST(DailyBases, FirstBaseLimits) {
    struct Case {
        ChildcareRecord rec;
        const char* base;
        std::vector<std::string> messages;
        Verdict verdict;
    };
    const std::string cap4900 = "A mező értéke nem lehet nagyobb, mint 4900 ";
    const std::string capWage = "A mező értéke a folyósítás kezdetekor érvényes minimálbér "
                                "harmincad része, vagy annál kisebb lehet";
    // The birth is moved before the start of 2012 but stays after April 2010, which keeps the
    // single value of that year, 3100,00, as the cap.
    ChildcareRecord gyedEarly = Gyed("4", "2012.05.01");
    gyedEarly.gyeszul = "2012.04.01";
    const Case cases[] = {
        {Gyed("3", "2014.12.31"), "  4900,01", {cap4900}, Verdict::Refused},
        {Gyed("3", "2014.12.31"), "  4900,00", {}, Verdict::Accepted},
        {Gyed("3", "2015.01.01"), "  4900,01", {}, Verdict::Accepted},
        // From July 2015 the double value of the start year (2 × 111000 / 30 in 2016).
        {Gyed("4", "2016.03.01"), "  7400,00", {}, Verdict::Accepted},
        {Gyed("4", "2016.03.01"), "  7400,01", {capWage}, Verdict::Refused},
        {Gyed("4", "2015.06.30"), "  3500,01", {capWage}, Verdict::Refused},
        {gyedEarly, "  3100,00", {}, Verdict::Accepted}, // born after April 2010: the single
        {gyedEarly, "  3100,01", {capWage}, Verdict::Refused},
        // CSED: below 2 × 232000 / 30 = 15466,666…
        {Csed("4", "2023.01.01"), " 15466,66", {}, Verdict::Accepted},
        {Csed("4", "2023.01.01"), " 15466,67", {"Nem megengedett érték!"}, Verdict::Refused},
        {Csed("1", "2023.01.01"),
         "300000,01",
         {"Az ellátás napi alapja nagyobb, mint 300000!"},
         Verdict::Accepted},
        {Csed("1", "2023.01.01"),
         "    99,99",
         {"Az ellátás napi alapja kisebb, mint 100!"},
         Verdict::Accepted},
    };
    // Copied on purpose, because the base under test is written into the row's record.
    for (Case c : cases) {
        c.rec.napalap = c.base;
        const auto verdict = CheckFirstDailyBase(c.rec);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->verdict, c.verdict) << c.rec.fk << " " << c.base;
        EXPECT_EQ(verdict->messages, c.messages) << c.rec.fk << " " << c.base;
    }
    // 30 February cannot be read, and without a start there is no verdict at all, neither accepted
    // nor refused.
    ChildcareRecord unreadable = Gyed("4", "2016.02.30");
    EXPECT_FALSE(CheckFirstDailyBase(unreadable));
}

// The second and third bases have to be strictly above the first; mode "4" adds the limits kept in
// the record.
TEST(DailyBases, SecondAndThirdBases) {
    const std::string notAbove = "A mező értéke nem lehet kisebb, vagy egyenlő, mint a napi alap "
                                 "(1) mezőé";
    const std::string wrong = "A mező értéke nem megfelelő";
    ChildcareRecord rec = Gyed("3", "2011.01.01");
    rec.napalap = "  5000,00";
    EXPECT_TRUE(CheckSecondDailyBase(rec).messages.empty()); // "     0,00" is not checked
    rec.napalap2 = "  5000,00";
    EXPECT_EQ(CheckSecondDailyBase(rec).messages, std::vector{notAbove});
    rec.napalap2 = "  5000,01";
    EXPECT_EQ(CheckSecondDailyBase(rec).verdict, Verdict::Accepted);

    rec.jovtip = "4";
    // Limits in hundredths. The second base may equal its limit: 5000,01 is 500001 and passes,
    // 5000,02 fails.
    rec.mode4 = {400000, 500001, 600000};
    EXPECT_EQ(CheckSecondDailyBase(rec).verdict, Verdict::Accepted);
    rec.napalap2 = "  5000,02";
    EXPECT_EQ(CheckSecondDailyBase(rec).messages, std::vector{wrong});

    rec.napalap3 = "  6000,00";
    EXPECT_EQ(CheckThirdDailyBase(rec).verdict, Verdict::Accepted);
    // 6000,00 equals the third limit of 600000, which was accepted for 2023 a step earlier and is
    // refused for 2010.
    rec.key.ev = 2010; // in 2010 the third base must stay below its limit
    EXPECT_EQ(CheckThirdDailyBase(rec).messages, std::vector{wrong});
    // 4000,00 is well below the limit, so only the comparison with the equal first base can refuse
    // it.
    rec.napalap3 = "  4000,00";
    rec.napalap = "  4000,00";
    EXPECT_EQ(CheckThirdDailyBase(rec).messages, std::vector{notAbove});
}

TEST(PaymentDays, LeavingTheEndOfPayment) {
    ChildcareRecord rec = Csed("1", "2023.01.01");
    rec.statusz = "1";
    rec.fv = "2023.06.17";
    // Both end days count: 31 + 28 + 31 + 30 + 31 + 17 = 168, the longest CSED payment without the
    // flag.
    EXPECT_EQ(LeavePaymentEnd(rec).napok, 168);
    EXPECT_FALSE(LeavePaymentEnd(rec).tooManyDays);
    rec.fv = "2023.06.18";
    EXPECT_TRUE(LeavePaymentEnd(rec).tooManyDays);

    rec.statusz = "2";
    rec.fv = "    .  .  ";
    // An ongoing payment without an end gives 0 days, which differs from the empty result below,
    // where no count is made.
    EXPECT_EQ(LeavePaymentEnd(rec).napok, 0);

    // Before 2022.12.01 the days count only with the retroactive box checked or disabled.
    ChildcareRecord old = Gyed("1", "2008.04.01");
    old.key = {2008, 2};
    old.fv = "2008.04.10";
    old.napok = 0;
    EXPECT_EQ(LeavePaymentEnd(old).napok, std::nullopt);
    EXPECT_EQ(LeavePaymentEnd(old).notice, "A dátum kisebb, mint 2012. december 1!");
    old.vissza = true;
    EXPECT_EQ(LeavePaymentEnd(old).napok, 10);
    old.vissza = false;
    // A report year of 2009 is enough to have the days counted with the box unchecked.
    old.key = {2009, 2};
    EXPECT_EQ(LeavePaymentEnd(old).napok, 10);

    // The days follow from the dates, 1 to 10 April inclusive, and not from the 0 in napok;
    // without an end they are 0.
    EXPECT_EQ(StoredPaymentDays(old), 10);
    old.fv.clear();
    EXPECT_EQ(StoredPaymentDays(old), 0);
}
