/*
 * Runs single field exits of the incapacity entry form and checks what comes back. A test takes a
 * base record, changes it, turns it into a form with Form and passes that to Leave, which applies
 * the rule of the field. The result tells whether the exit is refused, which messages appear, and
 * how the form looks afterwards, with its corrected values, enabled fields and days still to be
 * distributed. The record handed in is not changed, so a test can alter one record step by step
 * and leave the field again.
 */
#include "domain/incapacity/EntryFieldRules.h"

#include "IncapacityTestRecords.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::testing;
using namespace std::chrono;

namespace {

using Messages = std::vector<std::string>;
using F = IncapacityField;

// A fixed day keeps the results independent of the clock. Dates after it are still accepted below,
// such as 2023.03.31.
constexpr Date kToday = 2023y / March / 15;

// The form of the sick-pay case of the first quarter of 2023, its distributable days shown.
IncapacityForm Form(IncapacityRecord r = SickPayCase()) {
    return LoadedForm(std::move(r));
}

IncapacityFieldExit Leave(F field, const IncapacityForm& form) {
    return LeaveIncapacityField(field, form, kToday);
}

} // namespace

// Refusal and message are independent: a start before 2020 is let through with a message, an
// unfinished date is refused without one, and a complete date that does not exist is refused with
// one.
TEST(IncapacityFieldRules, DatesAgainstThePeriodAndTheYearsTheFormTakes) {
    const struct {
        F field;
        const char* text;
        bool refused;
        Messages messages;
    } cases[] = {
        {F::ker_kezd, "2023.03.31", false, {}},
        {F::ker_kezd, "2023.04.01", true, {}}, // after the quarter end
        {F::ker_kezd, "2019.12.31", false, {"A dátum kissebb, mint 2020!"}},
        {F::ker_kezd, "2023.02.30", true, {"Dátumhiba!"}},
        {F::ker_kezd, "2023.0 .  ", true, {}},
        {F::ker_veg, "2021.12.31", true, {}}, // before 2022.01.01 whatever the period
        {F::ker_veg, "2023.01.31", true, {}}, // before the start
        {F::ker_veg, "2023.04.01", true, {}},
        {F::ker_veg, "2023.03.31", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case replaces one date and keeps the other from the base case, 2023.02.01 to
        // 2023.02.10. The end 2023.01.31 is therefore too early, while a start of 2023.03.31
        // passes although it lies after the end.
        IncapacityForm form = Form();
        (c.field == F::ker_kezd ? form.record.ker_kezd : form.record.ker_veg) = c.text;
        const IncapacityFieldExit exit = Leave(c.field, form);
        EXPECT_EQ(exit.refused, c.refused);
        EXPECT_EQ(exit.messages, c.messages);
    }
}

// The period year 2026 is a year the form serves: its quarter end bounds the dates.
TEST(IncapacityFieldRules, APeriodOf2026TakesItsDates) {
    IncapacityRecord r = SickPayCase();
    r.key = {2026, 4, 1};
    // The 31 days end on 2026.12.31, exactly the quarter end and so the latest date the period
    // takes.
    SetSpan(r, "2026.12.01", 31);
    IncapacityForm form = Form(r);
    EXPECT_FALSE(Leave(F::ker_kezd, form).refused);
    EXPECT_FALSE(Leave(F::ker_veg, form).refused);
}

TEST(IncapacityFieldRules, EndDateRecomputesTheDaysAndSetsTheAccidentDays) {
    IncapacityRecord r = SickPayCase(); // 2023.02.01 – 2023.02.10, ten lower-rate days
    r.betegszab = 3;
    r.hatvan = 4;
    IncapacityFieldExit exit = Leave(F::ker_veg, Form(r));
    // enap is what is left of the case after the day counts: 10 - 3 - 4 = 3.
    EXPECT_EQ(exit.form.enap, 3);

    r.hatvan = 9; // 12 days in a 10-day case: the day counts go back to 0
    exit = Leave(F::ker_veg, Form(r));
    EXPECT_FALSE(exit.refused);
    EXPECT_EQ(exit.form.record.betegszab, 0);
    EXPECT_EQ(exit.form.record.hatvan, 0);
    EXPECT_EQ(exit.form.enap, 10);

    exit = Leave(F::ker_veg, Form(AccidentCase()));
    EXPECT_EQ(exit.form.record.baleseti, 10);
}

// The limit is 15 days for each calendar year the case touches. From 2022.12.20 to 2023.01.31 that
// makes 30, although only 12 of the 43 days fall in 2022.
TEST(IncapacityFieldRules, SickLeaveDaysWithinOneYearOrAcrossTwo) {
    const struct {
        const char* start;
        int days;
        int sickLeave;
        bool refused;
    } cases[] = {
        {"2023.01.01", 20, 15, false},
        {"2023.01.01", 20, 16, true},
        {"2022.12.20", 43, 30, false}, // to 2023.01.31
        {"2022.12.20", 43, 31, true},
        {"2023.01.01", 20, 0, true}, // category 3 needs sick-leave days
    };
    for (const auto& c : cases) {
        IncapacityRecord r = SickPayCase();
        r.key = {2023, 1, 1};
        r.ker_kat = 3;
        r.hatvan = 0;
        SetSpan(r, c.start, c.days);
        r.betegszab = c.sickLeave;
        EXPECT_EQ(Leave(F::betegszab, Form(r)).refused, c.refused) << c.start << " " << c.sickLeave;
    }
}

// The refusal also changes the form: the activity becomes empty and the lower-rate days go to 0,
// which leaves all 10 days to be distributed again. With category 4 and activity 3 the passive
// days can be entered.
TEST(IncapacityFieldRules, PassiveRightOnlyForAccidentsClearsTheSickPayDays) {
    IncapacityRecord r = SickPayCase();
    r.akt_passz = 2;
    const IncapacityFieldExit exit = Leave(F::akt_passz, Form(r));
    EXPECT_TRUE(exit.refused);
    EXPECT_EQ(exit.messages, Messages{"Passzív jogú ellátás, csak baleseti táppénz esetén lehet!"});
    EXPECT_FALSE(exit.form.record.akt_passz);
    EXPECT_EQ(exit.form.record.hatvan, 0);
    EXPECT_EQ(exit.form.enap, 10);
    EXPECT_FALSE(exit.form.enabled.passz_nap);

    r.akt_passz = 3;
    r.ker_kat = 4;
    EXPECT_TRUE(Leave(F::akt_passz, Form(r)).form.enabled.passz_nap);
}

// The rule turns on 2015.01.01. For a start before it a wrong type is replaced by "6" with a
// message and the exit goes on; from that day a wrong type is refused and left to the user. The
// highest type differs as well, '7' before and '5' after.
TEST(IncapacityFieldRules, BenefitTypeOfAccidentCasesByTheStart) {
    IncapacityRecord r = AccidentCase();
    SetSpan(r, "2014.12.31", 10);
    r.ell_tip = "1";
    IncapacityFieldExit exit = Leave(F::ell_tip, Form(r));
    EXPECT_FALSE(exit.refused);
    EXPECT_EQ(exit.messages, Messages{"A mező értéke csak 6-os lehet"});
    EXPECT_EQ(exit.form.record.ell_tip, "6");
    EXPECT_EQ(HighestBenefitType(r), '7');

    SetSpan(r, "2015.01.01", 10);
    r.ell_tip = "3";
    exit = Leave(F::ell_tip, Form(r));
    EXPECT_TRUE(exit.refused);
    EXPECT_EQ(exit.messages, Messages{"A mező értéke csak 1 vagy 2 lehet"});
    EXPECT_EQ(HighestBenefitType(r), '5');
}

// The same character can pass or fail by the other values: 8 passes in category 2 but not in 4,
// and 9 passes in category 2 only for starts from 2011.05.01.
TEST(IncapacityFieldRules, SickPayCharacterByCategorySexAndDate) {
    const struct {
        int category, character, sex;
        const char* start;
        bool refused;
    } cases[] = {
        {2, 8, 2, "2023.02.01", false}, {4, 8, 2, "2023.02.01", true},
        {4, 1, 2, "2023.02.01", false}, {3, 5, 1, "2023.02.01", true},
        {2, 1, 2, "2023.02.01", false}, // any character for a woman in category 2
        {2, 6, 1, "2023.02.01", true},  {2, 9, 2, "2011.04.30", true},
        {2, 9, 2, "2011.05.01", false},
    };
    for (const auto& c : cases) {
        IncapacityRecord r = SickPayCase();
        r.ker_kat = c.category;
        r.tap_jel = c.character;
        r.nem = c.sex;
        SetSpan(r, c.start, 10);
        const IncapacityFieldExit exit = Leave(F::tap_jel, Form(r));
        EXPECT_EQ(exit.refused, c.refused) << c.category << " " << c.character << " " << c.sex;
        // The child fields are checked for accepted exits alone. The accepted rows carry the
        // characters 8, 1 and 9, so the fields are expected to be disabled.
        if (!c.refused) {
            EXPECT_EQ(exit.form.enabled.child, c.character == 5);
        }
    }
}

// Both ends of the span are included: a birth on 2010.02.01, exactly thirteen years before the
// start, and one on the start day itself pass, while one day outside either end is refused.
TEST(IncapacityFieldRules, ChildsBirthWithinThirteenYearsBeforeTheStart) {
    IncapacityRecord r = SickPayCase(); // start 2023.02.01
    r.tap_jel = 5;
    const struct {
        const char* born;
        bool refused;
    } cases[] = {{"2010.02.01", false},
                 {"2010.01.31", true},
                 {"2023.02.01", false},
                 {"2023.02.02", true},
                 {"2023.13.01", true}};
    for (const auto& c : cases) {
        r.gy_szul_dat = c.born;
        EXPECT_EQ(Leave(F::gy_szul_dat, Form(r)).refused, c.refused) << c.born;
    }
}

// A whole number gets two decimals after a comma and is padded to nine characters. Seven digits
// before the comma do not fit that form. The limits are tested one fillér outside the range, at
// 300000,01 and 99,99.
TEST(IncapacityFieldRules, DailyBaseIsNormalisedAndWarnedAbout) {
    IncapacityRecord r = SickPayCase();
    r.tap_alap = "1425";
    IncapacityFieldExit exit = Leave(F::tap_alap, Form(r));
    EXPECT_EQ(exit.form.record.tap_alap, "  1425,00");
    EXPECT_TRUE(exit.messages.empty());

    r.tap_alap = "1234567";
    EXPECT_EQ(Leave(F::tap_alap, Form(r)).messages, Messages{"Hibás szerkezet"});
    r.tap_alap = "300000,01";
    EXPECT_EQ(Leave(F::tap_alap, Form(r)).messages,
              Messages{"A táppénz alapja nagyobb, mint 300.000!"});
    r.tap_alap = "99,99";
    EXPECT_EQ(Leave(F::tap_alap, Form(r)).messages, Messages{"A táppénz alapja kisebb, mint 100!"});
}

TEST(IncapacityFieldRules, ANewCategoryZeroesTheDaysAndEnablesItsFields) {
    IncapacityForm form = Form();
    form.record.ker_kat = 4;
    // Choosing the category and leaving its field are two steps. The choice clears the old day
    // counts, so all 10 days are open again; the exit then enables the fields of the new category
    // and books the 10 days as accident days.
    form = ChooseCategory(form);
    EXPECT_EQ(form.record.hatvan, 0);
    EXPECT_EQ(form.enap, 10);
    const IncapacityFieldExit exit = Leave(F::ker_kat, form);
    EXPECT_FALSE(exit.form.enabled.sickPayDays);
    EXPECT_TRUE(exit.form.enabled.baleseti);
    EXPECT_TRUE(exit.form.enabled.feor_kod);
    EXPECT_EQ(exit.form.record.baleseti, 10);
    EXPECT_TRUE(FeorCodeNeeded(exit.form));
}
