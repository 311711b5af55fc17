/*
 * Checks what happens when the user leaves a single entry field of a childcare case. Most tests
 * are tables: a row pairs a record with the rule of one field and the expected outcome, and
 * ExpectOutcomes runs the rule and compares verdict, messages and the faulty mark. The end of
 * payment has a loop of its own because its rule returns a day count as well. The last test covers
 * the step that turns the verdict of a computation into a field outcome.
 */
#include "domain/childcare/EntryFieldRules.h"

#include <functional>
#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::childcare;

namespace {

// Dates hold the blank input mask rather than an empty string, as an untouched date field does, so
// the rules have to treat the mask as empty. The default quarter ends on 2023.09.30, which the
// date limits below are measured against.
ChildcareRecord Record(ChildcareKind kind, int year = 2023, int quarter = 3) {
    ChildcareRecord rec;
    rec.kind = kind;
    rec.key = {year, quarter};
    rec.statusz = "1";
    rec.fk = "    .  .  ";
    rec.fv = "    .  .  ";
    rec.gyeszul = "    .  .  ";
    rec.varhszul = "    .  .  ";
    rec.munkavk = "    .  .  ";
    return rec;
}

// The three parts vary independently: a refusal may come without a message, and an accepted value
// may still be shown as faulty.
struct Expected {
    Verdict verdict;
    std::vector<std::string> messages = {};
    bool faulty = false;
};

using Rule = std::function<FieldOutcome(const ChildcareRecord&)>;

// The rule is held as a std::function so that the rules of different fields can share one table.
struct Case {
    const char* name;
    ChildcareRecord rec;
    Rule rule;
    Expected expected;
};

// Uses EXPECT only, so a failing row does not hide the ones after it; the name tells which row
// failed.
void ExpectOutcomes(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const FieldOutcome outcome = c.rule(c.rec);
        EXPECT_EQ(outcome.verdict, c.expected.verdict) << c.name;
        EXPECT_EQ(outcome.messages, c.expected.messages) << c.name;
        EXPECT_EQ(outcome.faultyShown(), c.expected.faulty) << c.name;
    }
}

// Changes a copy, so one base record can serve several rows. The change runs before With returns,
// which is why the callers' lambdas may capture their parameters by reference.
ChildcareRecord With(ChildcareRecord rec, const std::function<void(ChildcareRecord&)>& change) {
    change(rec);
    return rec;
}

const Expected kAccepted{Verdict::Accepted};
// Refused without a message: the field is only marked as faulty.
const Expected kKept{Verdict::Refused, {}, true};
// For dates that cannot be read, in contrast to readable dates outside their limits, which are
// mostly refused silently.
const Expected kDateRefused{Verdict::Refused, {kDateError}, true};

} // namespace

TEST(ChildcareFieldRules, StatusAndCodes) {
    const auto csed = Record(ChildcareKind::Csed);
    const auto status = [&](std::string s, int year, int quarter) {
        return With(Record(ChildcareKind::Csed, year, quarter), [&](auto& r) { r.statusz = s; });
    };
    // An empty code stands for nothing chosen in the list and is refused as a missing value.
    const auto type = [&](ChildcareKind kind, std::optional<int> code, int year) {
        return With(Record(kind, year), [&](auto& r) { r.bizt_jogv_tip = code; });
    };
    // Status "2" is refused in the third quarter of 2023 and accepted in the fourth, but the 2008
    // row accepts it in a second quarter, so the rule depends on the year as well.
    const Expected notInIV{Verdict::Refused, {"2-es csak a IV. negyedévben lehet!"}, true};
    // For CSED, code 5 is refused in 2023, and code 4 is refused in 2016 though accepted in 2015.
    // GYED accepts code 5.
    const Expected notCsed{Verdict::Refused, {"CSED-nél ez az érték nem választható!"}, true};
    // Where the plain CSED record is passed, Record has left the field unset, which is the missing
    // value being tested. A "0" in jogvisz or ujra counts as missing too.
    ExpectOutcomes({
        {"status empty",
         status("", 2023, 3),
         LeaveStatus,
         {Verdict::Refused, {"Kitöltése kötelező!"}, true}},
        {"ongoing in III 2023", status("2", 2023, 3), LeaveStatus, notInIV},
        {"ongoing in IV 2023", status("2", 2023, 4), LeaveStatus, kAccepted},
        {"ongoing in 2008", status("2", 2008, 2), LeaveStatus, kAccepted},
        {"ended", status("1", 2023, 1), LeaveStatus, kAccepted},
        {"code 4 in 2014",
         type(ChildcareKind::Gyed, 4, 2014),
         LeaveInsuranceType,
         {Verdict::Refused, {"Ez az érték 2014-ben nem választható!"}, true}},
        {"nothing chosen",
         type(ChildcareKind::Gyed, std::nullopt, 2023),
         LeaveInsuranceType,
         {Verdict::Refused, {"A mező kitöltése kötelező"}, true}},
        {"CSED code 5", type(ChildcareKind::Csed, 5, 2023), LeaveInsuranceType, notCsed},
        {"CSED code 4 in 2016", type(ChildcareKind::Csed, 4, 2016), LeaveInsuranceType, notCsed},
        {"CSED code 4 in 2015", type(ChildcareKind::Csed, 4, 2015), LeaveInsuranceType, kAccepted},
        {"GYED code 5", type(ChildcareKind::Gyed, 5, 2023), LeaveInsuranceType, kAccepted},
        {"other relationship 0",
         With(csed, [](auto& r) { r.jogvisz = "0"; }),
         LeaveOtherRelationship,
         {Verdict::Refused, {"A mező kitöltése kötelező"}, true}},
        {"other relationship 8", With(csed, [](auto& r) { r.jogvisz = "8"; }),
         LeaveOtherRelationship, kAccepted},
        {"restart 0",
         With(csed, [](auto& r) { r.ujra = "0"; }),
         LeaveRestart,
         {Verdict::Refused, {"Kitöltése kötelező! Értéke 1 vagy 2"}, true}},
        {"benefit type empty",
         csed,
         LeaveBenefitType,
         {Verdict::Refused, {"Kitöltése kötelező! Értéke 1 és 4 között!"}, true}},
        {"twin empty",
         csed,
         LeaveTwin,
         {Verdict::Refused, {"Kitöltése kötelező! Értéke 1 és 2 között!"}, true}},
        {"no sex", csed, LeaveSex, {Verdict::Refused, {"Kitöltése kötelező!"}, true}},
    });
}

TEST(ChildcareFieldRules, DatesOfTheChild) {
    // Report period 2023 Q3: Q = 2023.09.30, Q + 28 days = 2023.10.28.
    const auto expected = [](const char* text) {
        // The expected birth may lie from 2022.06.01 up to four weeks after the quarter end, both
        // days included. A date outside is refused silently; a partial or impossible one gets the
        // date error.
        return With(Record(ChildcareKind::Csed), [&](auto& r) { r.varhszul = text; });
    };
    // The child's birth is optional for CSED and required for GYED. It may not lie after the
    // quarter end, but a date below the lower limit is accepted with a notice and no faulty mark:
    // 2022.06.14 for CSED, 2004.11.30 for GYED.
    const auto child = [](ChildcareKind kind, const char* text) {
        return With(Record(kind), [&](auto& r) { r.gyeszul = text; });
    };
    ExpectOutcomes({
        {"expected empty", expected("    .  .  "), LeaveExpectedBirth, kAccepted},
        {"expected on the first day", expected("2022.06.01"), LeaveExpectedBirth, kAccepted},
        {"expected before it", expected("2022.05.31"), LeaveExpectedBirth, kKept},
        {"expected four weeks on", expected("2023.10.28"), LeaveExpectedBirth, kAccepted},
        {"expected a day later", expected("2023.10.29"), LeaveExpectedBirth, kKept},
        {"expected partial", expected("2023.1 .  "), LeaveExpectedBirth, kDateRefused},
        {"expected impossible", expected("2023.02.30"), LeaveExpectedBirth, kDateRefused},
        {"CSED child empty", child(ChildcareKind::Csed, "    .  .  "), LeaveChildBirth, kAccepted},
        {"GYED child empty", child(ChildcareKind::Gyed, "    .  .  "), LeaveChildBirth,
         kDateRefused},
        {"child after Q", child(ChildcareKind::Gyed, "2023.10.01"), LeaveChildBirth, kKept},
        {"CSED child early",
         child(ChildcareKind::Csed, "2022.06.14"),
         LeaveChildBirth,
         {Verdict::Accepted, {"A dátum kisebb, mint 2022.06.15"}}},
        {"GYED child early",
         child(ChildcareKind::Gyed, "2004.11.30"),
         LeaveChildBirth,
         {Verdict::Accepted, {"A dátum kisebb, mint 2004.12.01"}}},
        {"GYED child", child(ChildcareKind::Gyed, "2004.12.01"), LeaveChildBirth, kAccepted},
        {"work start partial",
         With(Record(ChildcareKind::Gyed), [](auto& r) { r.munkavk = "2023.01.  "; }),
         LeaveWorkStart, kDateRefused},
    });
}

TEST(ChildcareFieldRules, StartOfPayment) {
    // The child's birth is blank by default and matters in two ways: once filled it makes a
    // missing start faulty, and for GYED it is the lower limit of the start.
    const auto start = [](ChildcareKind kind, const char* fk, const char* child = "    .  .  ") {
        return With(Record(kind), [&](auto& r) {
            r.fk = fk;
            r.gyeszul = child;
        });
    };
    const std::string early = "A folyosítás kezdete kisebb, mint 2013!";
    // A start outside its limits is accepted but marked, so the user can move on. CSED shows the
    // same text for a start after the quarter end as for one before 2022.06.15. A GYED start of
    // 2010.02.28 before a birth on 2010.03.01 gets both notices, birth first; the notice about
    // 2013 alone leaves the field unmarked.
    ExpectOutcomes({
        {"nothing filled", start(ChildcareKind::Gyed, "    .  .  "), LeavePaymentStart, kAccepted},
        {"missing with the child's birth", start(ChildcareKind::Gyed, "    .  .  ", "2023.01.10"),
         LeavePaymentStart, kKept},
        {"partial", start(ChildcareKind::Csed, "2023.07.  "), LeavePaymentStart, kKept},
        {"impossible", start(ChildcareKind::Csed, "2023.07.32"), LeavePaymentStart, kDateRefused},
        {"CSED", start(ChildcareKind::Csed, "2023.07.01"), LeavePaymentStart, kAccepted},
        {"CSED before its first day",
         start(ChildcareKind::Csed, "2022.06.14"),
         LeavePaymentStart,
         {Verdict::Accepted, {"A Folyósítás kezdete kisebb, mint 2022.06.15"}, true}},
        {"CSED after Q",
         start(ChildcareKind::Csed, "2023.10.01"),
         LeavePaymentStart,
         {Verdict::Accepted, {"A Folyósítás kezdete kisebb, mint 2022.06.15"}, true}},
        {"GYED before the birth",
         start(ChildcareKind::Gyed, "2010.02.28", "2010.03.01"),
         LeavePaymentStart,
         {Verdict::Accepted, {"A Folyósítás kezdete kisebb, mint 2010.03.01", early}, true}},
        {"GYED before 2013",
         start(ChildcareKind::Gyed, "2012.12.31", "2012.12.01"),
         LeavePaymentStart,
         {Verdict::Accepted, {early}}},
    });
}

TEST(ChildcareFieldRules, EndOfPaymentAndItsDays) {
    // An empty napok means the rule made no count, which is not the same as a count of 0.
    struct EndCase {
        const char* name;
        ChildcareKind kind;
        const char* statusz;
        const char* fk;
        const char* fv;
        Expected expected;
        std::optional<int> napok;
    };
    // Both end days count: July to September gives 31 + 31 + 30 = 92, and 2023.04.01 to 2023.09.16
    // gives 169. Above 168 days a CSED end is refused but the count is still returned, while GYED
    // has no such limit. A missing end is faulty only when the start is filled and the payment is
    // not ongoing.
    const EndCase cases[] = {
        {"ongoing, no end", ChildcareKind::Csed, "2", "2023.07.01", "    .  .  ", kAccepted, 0},
        {"nothing typed", ChildcareKind::Csed, "1", "    .  .  ", "    .  .  ", kAccepted, {}},
        {"required", ChildcareKind::Csed, "1", "2023.07.01", "    .  .  ", kKept, {}},
        {"partial", ChildcareKind::Csed, "1", "2023.07.01", "2023.08.  ", kKept, {}},
        {"impossible", ChildcareKind::Csed, "1", "2023.07.01", "2023.09.31", kDateRefused, {}},
        {"before the start", ChildcareKind::Csed, "1", "2023.07.01", "2023.06.30", kKept, {}},
        {"after Q", ChildcareKind::Gyed, "1", "2023.07.01", "2023.10.01", kKept, {}},
        {"counted", ChildcareKind::Csed, "1", "2023.07.01", "2023.09.30", kAccepted, 92},
        {"CSED above 168 days", ChildcareKind::Csed, "1", "2023.04.01", "2023.09.16", kKept, 169},
        {"GYED above 168 days", ChildcareKind::Gyed, "1", "2023.04.01", "2023.09.16", kAccepted,
         169},
    };
    for (const EndCase& c : cases) {
        ChildcareRecord rec = Record(c.kind);
        rec.statusz = c.statusz;
        rec.fk = c.fk;
        rec.fv = c.fv;
        const PaymentEndLeave leave = LeavePaymentEndField(rec);
        EXPECT_EQ(leave.outcome.verdict, c.expected.verdict) << c.name;
        EXPECT_EQ(leave.outcome.messages, c.expected.messages) << c.name;
        EXPECT_EQ(leave.outcome.faultyShown(), c.expected.faulty) << c.name;
        // Checked for refused rows too, since a refusal alone does not say whether days were
        // counted.
        EXPECT_EQ(leave.napok, c.napok) << c.name;
    }
}

TEST(ChildcareFieldRules, DateErrorOfAComputation) {
    // A computation that could not read its dates returns nothing; that has to become a refusal
    // with a text, not pass as accepted.
    const FieldOutcome unreadable = OutcomeOf(std::nullopt);
    EXPECT_TRUE(unreadable.refused());
    EXPECT_EQ(unreadable.messages, std::vector<std::string>{"Dátumhiba!"});
    // A message on an accepted verdict is only a notice and must not mark the field.
    const FieldOutcome notice = OutcomeOf(CheckVerdict{Verdict::Accepted, {"x"}});
    EXPECT_FALSE(notice.faultyShown());
    // A question has to survive the conversion, or the user would not be asked.
    EXPECT_EQ(OutcomeOf(CheckVerdict{Verdict::Question, {"q"}}).verdict, Verdict::Question);
}
