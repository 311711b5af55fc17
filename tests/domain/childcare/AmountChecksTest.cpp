#include "domain/childcare/AmountChecks.h"

#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::childcare;

namespace {

ChildcareRecord Case(ChildcareKind kind, const char* start, const char* end, const char* base) {
    ChildcareRecord rec;
    rec.kind = kind;
    rec.key = {2023, 1};
    rec.statusz = "1";
    rec.jovtip = "1";
    rec.extra = "1";
    rec.fk = start;
    rec.fv = end;
    rec.napalap = base;
    rec.gyeszul = "2022.05.01";
    return rec;
}

struct Expect {
    std::int64_t amount;
    Verdict verdict;
    std::vector<std::string> messages;
};

void CheckWhole(ChildcareRecord rec, const std::vector<Expect>& expectations) {
    for (const Expect& e : expectations) {
        rec.teljossz = e.amount;
        const auto verdict = CheckWholePeriodAmount(rec);
        ASSERT_TRUE(verdict) << e.amount;
        EXPECT_EQ(verdict->verdict, e.verdict) << e.amount;
        EXPECT_EQ(verdict->messages, e.messages) << e.amount;
    }
}

void CheckQuarter(ChildcareRecord rec, const std::vector<Expect>& expectations) {
    for (const Expect& e : expectations) {
        rec.osszeg = e.amount;
        const auto verdict = CheckQuarterAmount(rec);
        ASSERT_TRUE(verdict) << e.amount;
        EXPECT_EQ(verdict->verdict, e.verdict) << e.amount;
        EXPECT_EQ(verdict->messages, e.messages) << e.amount;
        EXPECT_EQ(QuarterAmountWrong(rec), e.verdict == Verdict::Refused) << e.amount;
    }
}

const auto A = Verdict::Accepted;
const auto Q = Verdict::Question;
const auto R = Verdict::Refused;

} // namespace

TEST(AmountChecks, CsedWholePeriodTolerance) {
    // 31 days at the full base from July 2021 on: T = 310000.
    CheckWhole(Case(ChildcareKind::Csed, "2023.01.01", "2023.01.31", " 10000,00"),
               {
                   {310180, A, {}},
                   {310181, R, {"Nem lehet nagyobb, mint : 310000 (+180) Ft!"}},
                   {309820, A, {}},
                   {309819,
                    Q,
                    {"A megadott bruttó összeg ( 309819 ) <  a számolttól ( 310000-180)! Tovább "
                     "megy ? "}},
                   {0, R, {"A mező kitöltése kötelező!"}},
               });
    // 10 days at 70 % and 10 at the full base: 1000 × (7 + 10) = 17000.
    CheckWhole(Case(ChildcareKind::Csed, "2021.06.21", "2021.07.10", "  1000,00"),
               {{17180, A, {}}, {17181, R, {"Nem lehet nagyobb, mint : 17000 (+180) Ft!"}}});
    // 1000,50 × 0.7 × 30 = 21010,5: the tie goes to the even forint.
    CheckWhole(Case(ChildcareKind::Csed, "2020.04.01", "2020.04.30", "  1000,50"),
               {{21190, A, {}}, {21191, R, {"Nem lehet nagyobb, mint : 21010 (+180) Ft!"}}});
}

TEST(AmountChecks, CsedOngoingCountsToTheQuarterEnd) {
    ChildcareRecord rec = Case(ChildcareKind::Csed, "2023.03.01", "    .  .  ", "  1000,00");
    rec.statusz = "2";
    rec.teljossz = 0; // only status "1" requires the amount
    const auto verdict = CheckWholePeriodAmount(rec);
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->verdict, Q);
    EXPECT_EQ(verdict->messages.front(),
              "A megadott bruttó összeg ( 0 ) <  a számolttól ( 31000-180)! Tovább megy ? ");
    rec.statusz = "1";
    rec.teljossz = 31000;
    EXPECT_FALSE(CheckWholePeriodAmount(rec)); // an ended case without an end of payment
}

TEST(AmountChecks, GyedWholePeriodTolerance) {
    // Every month above the maximum of 2023: B = X = 974400.
    CheckWhole(Case(ChildcareKind::Gyed, "2023.01.01", "2023.03.31", " 20000,00"),
               {
                   {974650, A, {}},
                   {974651, R, {"Nem lehet nagyobb, mint : 974650 Ft!"}},
                   {974150, A, {}},
                   {974149, A, {"Jobban eltér, mint : 974400 (+-250) Ft!"}},
                   {0, R, {"A mező kitöltése kötelező!"}},
               });
    // B = 1000 × 90 × 0.7 = 63000 below X: above B + 250 is refused after the notice.
    CheckWhole(Case(ChildcareKind::Gyed, "2023.01.01", "2023.03.31", "  1000,00"),
               {{63250, A, {}}, {63251, R, {"Jobban eltér, mint : 63000 (+-250) Ft!"}}});
    // A period in 2019 is held to the 2019 maximum of 208600.
    CheckWhole(Case(ChildcareKind::Gyed, "2019.03.01", "2019.03.31", " 20000,00"),
               {{208850, A, {}}, {208851, R, {"Nem lehet nagyobb, mint : 208850 Ft!"}}});
    // And a period in 2026 to the 2026 maximum of 451920 (70 % of twice 322800).
    ChildcareRecord in2026 = Case(ChildcareKind::Gyed, "2026.03.01", "2026.03.31", " 30000,00");
    in2026.key = {2026, 1};
    CheckWhole(in2026, {{452170, A, {}}, {452171, R, {"Nem lehet nagyobb, mint : 452170 Ft!"}}});
}

TEST(AmountChecks, QuarterlyAmountAgainstTheWhole) {
    ChildcareRecord rec = Case(ChildcareKind::Gyed, "2023.01.01", "2023.03.31", " 20000,00");
    rec.teljossz = 974400;
    rec.osszeg = 974500;
    EXPECT_EQ(CheckWholeAgainstQuarter(rec).verdict, A);
    rec.osszeg = 974501;
    const CheckVerdict refused = CheckWholeAgainstQuarter(rec);
    EXPECT_EQ(refused.verdict, R);
    EXPECT_EQ(refused.messages, std::vector<std::string>{"A tárgynegyedévre kifizetett összeg "
                                                         "nem lehet nagyobb a teljes "
                                                         "időtartamra kifizetettnél!"});
    EXPECT_EQ(CheckWholePeriodAmount(rec)->messages, refused.messages);
    rec.teljossz = 974149; // the "below" notice comes first
    EXPECT_EQ(CheckWholePeriodAmount(rec)->messages.size(), 2u);
}

TEST(AmountChecks, CsedQuarterlyAmount) {
    // Report 2008 Q2 from 2008.05.01 to the quarter end: 61 days × 1000 × 0.7 = 42700.
    ChildcareRecord rec = Case(ChildcareKind::Csed, "2008.05.01", "    .  .  ", "  1000,00");
    rec.key = {2008, 2};
    CheckQuarter(rec, {
                          {42770, A, {}},
                          {42771, R, {"Nem lehet nagyobb, mint : 42700 (+70) Ft!"}},
                          {42630, A, {}},
                          {42629, R, {"Nem lehet kisebb, mint : 42700 (-70) Ft!"}},
                      });
    // From the quarter start to a known end: 2008.04.01 to 2008.04.10.
    rec.fk = "2008.01.15";
    rec.fv = "2008.04.10";
    rec.napok = 87;
    CheckQuarter(rec, {{7000, A, {}}});
    // A correction counts from the start of payment to the corrected quarter's end (leap year).
    rec.mode = EntryMode::Correction;
    rec.corrected = RecordKey{2008, 1};
    rec.fk = "2008.02.01";
    rec.napok = 0;
    CheckQuarter(rec, {{42000, A, {}}});
    // Not checked in a modification with retroactive payment.
    rec.mode = EntryMode::Modification;
    rec.vissza = true;
    CheckQuarter(rec, {{1, A, {}}});
}

TEST(AmountChecks, GyedQuarterlyAmount) {
    // Report 2008 Q3, July to September at the maximum of 2009: B = 1000 × 92 × 0.7, X = 300300.
    ChildcareRecord rec = Case(ChildcareKind::Gyed, "2008.07.01", "    .  .  ", "  1000,00");
    rec.key = {2008, 3};
    CheckQuarter(rec, {
                          {64470, A, {}},
                          {64471, R, {"Jobban eltér, mint : 64400 (+-70) Ft!"}},
                          {64329, R, {"Jobban eltér, mint : 64400 (+-70) Ft!"}},
                      });
    rec.napalap = " 20000,00";
    CheckQuarter(rec, {{300300, A, {}},
                       {300301, R, {"Nem lehet nagyobb, mint a maximálisan adható: 300300 Ft!"}}});
    rec.fk = "2008.10.01"; // after the quarter end: nothing to pay
    CheckQuarter(rec, {{0, A, {}}, {1, R, {"Nem lehet nagyobb, mint 0 Ft!"}}});
    rec.fk = "2008.10.32";
    EXPECT_FALSE(CheckQuarterAmount(rec));
    EXPECT_TRUE(QuarterAmountWrong(rec));
}
