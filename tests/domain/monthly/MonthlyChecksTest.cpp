/*
 * Runs the consistency checks of a monthly row and tests their messages, status and side effects.
 * CheckMonthlyRow recomputes the totals inside the row it is given and returns two independent
 * runs, warnings and errors; each has a status, its lines and, if it stopped, the counter that
 * could not be read. The table-driven tests set a few counters on an otherwise neutral row and
 * place a rule just beyond its limit, then just at it.
 */
#include "domain/monthly/MonthlyChecks.h"
#include "domain/monthly/Counters.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

using namespace dornave::domain::monthly;

namespace {

using Values = std::initializer_list<std::pair<const char*, const char*>>;

// Every counter "0" but the headcount STAT_155 (so that W33 stays quiet), then the values.
MonthlyRow RowOf(const std::string& targyho, const std::string& category, Values values) {
    MonthlyRow row{targyho, category, {}};
    for (const Cell* cell : CountersInOrder())
        row.set(cell->name, "0");
    row.set("STAT_155", "1");
    // Applied last so that a case can override the neutral values; the rule about an all-zero
    // headcount sets STAT_155 back to "0" this way.
    for (const auto& [name, text] : values)
        row.set(name, text);
    return row;
}

// One rule with a row that breaks it and one that satisfies it; an empty passing list stands for
// the neutral row. Values is an initializer_list and does not own its pairs, so the cases have to
// be written directly as braced tables, which keeps the pairs alive as long as the array.
struct RuleCase {
    const char* message; // its first words
    Values failing;
    Values passing; // the same at the rule's boundary
    std::string targyho = "202003";
    std::string category = "1";
};

// rfind with position 0 tests the prefix only, so a case needs just enough opening words to tell
// its rule from the others, and the rest of the message stays unchecked here.
bool HasLine(const CheckRun& run, const char* start) {
    for (const std::string& line : run.lines)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

} // namespace

// The "<" rules are strict, so equality passes: 4 days against 5 in the under-one line warn, 5
// against 5 do not. Parts are compared as a sum: GYED expenditure 30 is below 10+10+11=31 and
// warns, but equals 10+10+10 and passes.
TEST(MonthlyChecks, EachWarningRuleAtItsBoundary) {
    // Some rows carry helper values for other rules. GYD_NAP "1" keeps the rule on GYED
    // expenditure without days quiet, and NAP60 or KE60 repeats the EGYEB value so that the rate
    // sums agree. With OSSZ_IG at 2, seven cases draw the warning and six do not.
    const RuleCase cases[] = {
        {"GYÁP napok száma < mint az egy évnél",
         {{"GYAP_NAP", "4"}, {"GYAP_1NAP", "5"}},
         {{"GYAP_NAP", "5"}, {"GYAP_1NAP", "5"}}},
        {"GYÁP kezdő esetek < mint az egy évnél",
         {{"GYAP_1KE", "1"}},
         {{"GYAP_KE", "1"}, {"GYAP_1KE", "1"}}},
        {"GYÁP áthúzódó esetek < mint az egy évnél", {{"GYAP_1AE", "1"}}, {{"GYAP_1AE", "-1"}}},
        {"GYÁP kiadás < mint az egy évnél",
         {{"GYAP_FT", "99"}, {"GYAP_1FT", "100"}},
         {{"GYAP_FT", "100"}, {"GYAP_1FT", "100"}}},
        {"GYÁP napok száma < mint a gyermek kórházi",
         {{"KGYAP_NAP", "1"}},
         {{"GYAP_NAP", "1"}, {"KGYAP_NAP", "1"}}},
        {"GYÁP kezdő esetek < mint a gyermek kórházi", {{"KGYAP_KE", "1"}}, {}},
        {"GYÁP áthúzódó esetek < mint a gyermek kórházi", {{"KGYAP_AE", "1"}}, {}},
        {"GYÁP kiadás < mint a gyermek kórházi", {{"KGYAP_FT", "1"}}, {}},
        {"Üzemi baleset napok",
         {{"UBTP_NAP", "3"}, {"BTP_UNAP", "2"}},
         {{"UBTP_NAP", "3"}, {"BTP_UNAP", "3"}}},
        {"Üzemi baleset kezdő esetek", {{"UBTP_KE", "1"}}, {}},
        {"Üzemi baleset áthúzódó esetek", {{"UBTP_AE", "1"}}, {}},
        {"Üzemi baleset kiadás", {{"UBTP_FT", "1"}}, {}},
        {"Baleseti táppénz napok < egy éven túli",
         {{"HBTP_NAP", "1"}},
         {{"HBTP_NAP", "1"}, {"BTP_NAP", "1"}, {"BTP_FNAP", "1"}}},
        {"Baleseti táppénz kezdő esetek < egy", {{"HBTP_KE", "1"}}, {}},
        {"Baleseti táppénz áthúzódó esetek < egy", {{"HBTP_AE", "1"}}, {}},
        {"Baleseti táppénz kiadás < egy", {{"HBTP_FT", "1"}}, {}},
        {"Egyéb táppénz napok < veszélyeztetett", {{"VTTP_NAP", "1"}}, {}},
        {"Egyéb táppénz kezdő esetek < veszélyeztetett", {{"VTTP_KE", "1"}}, {}},
        {"Egyéb táppénz áthúzódó esetek < veszélyeztetett", {{"VTTP_AE", "1"}}, {}},
        {"Egyéb táppénz kiadás < veszélyeztetett", {{"VTTP_FT", "1"}}, {}},
        {"GYED kiadás < mint a halgatói GYED",
         {{"GYD_FT", "30"},
          {"GYD_NAP", "1"},
          {"GYD_HFT", "10"},
          {"GYD_KFT", "10"},
          {"GYD_NFT", "11"}},
         {{"GYD_FT", "30"},
          {"GYD_NAP", "1"},
          {"GYD_HFT", "10"},
          {"GYD_KFT", "10"},
          {"GYD_NFT", "10"}}},
        {"Örökbefogadói díj (ÖFD) kiadás nem lehet", {{"OFD_KFT", "1"}}, {}},
        {"Egyéb táppénz napok < közúti",
         {{"NAPKOZ", "1"}, {"NAPE", "1"}, {"EGYEB_NAP", "1"}, {"NAP60", "1"}},
         {{"NAPKOZ", "1"}, {"NAPE", "1"}, {"EGYEB_NAP", "2"}, {"NAP60", "2"}}},
        {"Egyéb táppénz kezdő esetek < közúti", {{"KEE", "1"}}, {}},
        {"Egyéb táppénz áthúzódó esetek < közúti", {{"AEKOZ", "1"}}, {}},
        {"Egyéb táppénz kiadás < közúti", {{"FTE", "1"}}, {}},
        {"A biztosítás megszűnése után fizetett táppénzes napok < ",
         {{"PGYAP_NAP", "1"}},
         {},
         "201305"},
        {"A biztosítás megszűnése után fizetett táppénzes kezdő esetek < ",
         {{"PBTP_KE", "1"}},
         {},
         "201305"},
        {"A biztosítás megszűnése után fizetett táppénzes áthúzódó esetek < ",
         {{"PBTP_AE", "1"}},
         {},
         "201305"},
        {"A biztosítás megszűnése után fizetett táppénzes kifizetés < ",
         {{"PGYAP_FT", "1"}},
         {},
         "201305"},
        {"A CSED kiadás > mint 0",
         {{"TGY_OSSZFT", "1"}},
         {{"TGY_OSSZFT", "1"}, {"TGY_OSSZN", "1"}}},
        {"A GYED kiadás > mint 0", {{"GYD_FT", "1"}}, {{"GYD_FT", "1"}, {"GYD_NAP", "1"}}},
        {"A létszám adatok közül minden érték nulla!",
         {{"STAT_155", "0"}},
         {{"STAT_155", "0"}, {"NYUGD_HO", "1"}}},
        {"A kifizetőhelyi összlétszám kisebb, mint a Pénzbeli",
         {{"STAT_155", "4"}, {"STAT_75", "5"}},
         {{"STAT_155", "5"}, {"STAT_75", "5"}},
         "201106"},
        {"A kifizetőhelyi összlétszám kisebb, mint a Csak",
         {{"STAT_155", "1"}, {"STAT_04", "2"}},
         {},
         "201106"},
        {"Az igénybevevők száma 0!",
         {{"EGYEB_KE", "1"}, {"KE60", "1"}},
         {{"EGYEB_KE", "1"}, {"KE60", "1"}, {"OSSZ_IG", "1"}},
         "201106"},
        {"Az igénybevevők száma nem lehet nagyobb",
         {{"OSSZ_IG", "1"}},
         {{"OSSZ_IG", "1"}, {"EGYEB_AE", "1"}, {"AE60", "1"}},
         "201106"},
        {"A kezdő és az áthúzódó esetek összege jóval",
         {{"EGYEB_KE", "7"}, {"KE60", "7"}, {"OSSZ_IG", "2"}},
         {{"EGYEB_KE", "6"}, {"KE60", "6"}, {"OSSZ_IG", "2"}},
         "201106"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Not const, because the check writes the recomputed totals back into the row.
        MonthlyRow failing = RowOf(c.targyho, c.category, c.failing);
        MonthlyRow passing = RowOf(c.targyho, c.category, c.passing);
        const MonthlyCheck failed = CheckMonthlyRow(failing);
        const MonthlyCheck passed = CheckMonthlyRow(passing);
        EXPECT_EQ(failed.warnings.status, CheckStatus::Failed);
        EXPECT_TRUE(HasLine(failed.warnings, c.message));
        // The passing row is held to the absence of this one message, so a different warning there
        // would not fail the case.
        EXPECT_FALSE(HasLine(passed.warnings, c.message));
    }
}

// The "<>" rules fail in either direction: BTP_NAP 10 against 4+5=9 is too much, BTP_KE 0 against
// BTP_FKE 1 too little. The last rule is a plain "<" and runs in category "3" to show that it
// holds there too.
TEST(MonthlyChecks, EachErrorRuleAtItsBoundary) {
    const RuleCase cases[] = {
        {"Baleseti táppénz napok <> ",
         {{"BTP_NAP", "10"}, {"BTP_FNAP", "4"}, {"BTP_UNAP", "5"}},
         {{"BTP_NAP", "9"}, {"BTP_FNAP", "4"}, {"BTP_UNAP", "5"}}},
        {"Baleseti táppénz kezdő esetek <> ",
         {{"BTP_FKE", "1"}},
         {{"BTP_FKE", "1"}, {"BTP_KE", "1"}}},
        {"Baleseti táppénz áthúzódó esetek <> ", {{"BTP_UAE", "1"}}, {}},
        {"Baleseti táppénz kiadás <> ", {{"BTP_FT", "1"}}, {}},
        {"Egyéb táppénz napok <> ", {{"NAP60K", "1"}}, {{"NAP60K", "1"}, {"EGYEB_NAP", "1"}}},
        {"Egyéb táppénz kezdő esetek <> ", {{"KE70", "1"}}, {}},
        {"Egyéb táppénz áthúzódó esetek <> ", {{"AE60", "1"}}, {}, "202003", "2"},
        {"Egyéb táppénz kiadás <> ", {{"EGYEB_FT", "1"}}, {}},
        {"A biztosítás megszűnése után fizetett táppénzes napok <> ", {{"PASSZ_ANAP", "1"}}, {}},
        {"A biztosítás megszűnése után fizetett táppénzes kezdő esetek <> ",
         {{"PASSZ_PKE", "1"}},
         {}},
        {"A biztosítás megszűnése után fizetett táppénzes áthúzódó esetek <> ",
         {{"PASSZ_AE", "1"}},
         {}},
        {"A biztosítás megszűnése után fizetett táppénzes kifizetés <> ", {{"PASSZ_PFT", "1"}}, {}},
        {"A betegszabadság naptári napjai < ",
         {{"BSZ_NAP", "4"}, {"BSZ_MNAP", "5"}},
         {{"BSZ_NAP", "5"}, {"BSZ_MNAP", "5"}},
         "202003",
         "3"},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.message);
        MonthlyRow failing = RowOf(c.targyho, c.category, c.failing);
        MonthlyRow passing = RowOf(c.targyho, c.category, c.passing);
        const MonthlyCheck failed = CheckMonthlyRow(failing);
        const MonthlyCheck passed = CheckMonthlyRow(passing);
        EXPECT_EQ(failed.errors.status, CheckStatus::Failed);
        // Exactly one line: breaking a single rule must not drag in another error, which is
        // stricter than the test of the warnings.
        EXPECT_EQ(failed.errors.lines.size(), 1u);
        EXPECT_TRUE(HasLine(failed.errors, c.message));
        EXPECT_EQ(std::string(failed.flag()), "1");
        EXPECT_EQ(passed.errors.status, CheckStatus::Ok);
        EXPECT_EQ(std::string(passed.flag()), "0");
    }
}

TEST(MonthlyChecks, MessagesEndAsTheSystemWritesThem) {
    // Lines come in rule order, not in the order the counters are listed: AE70 breaks the
    // carried-over rule, which is reported before the expenditure rule broken by FT60.
    MonthlyRow row = RowOf("202003", "1", {{"FT60", "1"}, {"AE70", "1"}, {"PBTP_FT", "1"}});
    const MonthlyCheck check = CheckMonthlyRow(row);
    ASSERT_EQ(check.errors.lines.size(), 2u);
    // Whole texts are compared, so the closing blank and the spacing inside both messages are part
    // of the expected output.
    EXPECT_EQ(check.errors.lines[0],
              "Egyéb táppénz áthúzódó esetek <> 50%-os kórházi áthúzódó esetek + 50%-os "
              "áthúzódó esetek + 60%-os áthúzódó esetek ");
    EXPECT_EQ(check.errors.lines[1],
              "Egyéb táppénz kiadás <> 50%-os kórházi kiadás + 50%-os kiadás + 60%-oskiadás ");
    ASSERT_EQ(check.warnings.lines.size(), 1u);
    EXPECT_EQ(check.warnings.lines[0].back(), ' ');
}

TEST(MonthlyChecks, CategoryThreeSkipsTheRateAndAfterInsuranceRules) {
    // In category "1" the rates would be an error here, NAP60 1 against EGYEB_NAP 5, and so would
    // PASSZ_PNAP 1 against PASSZ_NAP 2.
    MonthlyRow row = RowOf("202003", "3",
                           {{"NAP60", "1"},
                            {"PASSZ_PNAP", "1"},
                            {"EGYEB_NAP", "5"},
                            {"PASSZ_NAP", "2"},
                            {"GYAP_NAP", "7"}});
    const MonthlyCheck check = CheckMonthlyRow(row);
    // The total is 5+2=7; GYAP_NAP is left out, otherwise the sum would be 14.
    EXPECT_EQ(check.errors.status, CheckStatus::Ok);
    // Its totals count the other and the after-insurance sick pay alone.
    EXPECT_EQ(row.text("OSSZ_NAP"), "7");
}

TEST(MonthlyChecks, TheYear2011RulesHoldIn2011Alone) {
    for (const char* targyho : {"201012", "201201", "202301"}) {
        // In 2011 these values would break several rules at once: STAT_155 5 is below both 9s, and
        // seven cases stand against no claimant.
        MonthlyRow row = RowOf(targyho, "1",
                               {{"STAT_155", "5"},
                                {"STAT_75", "9"},
                                {"STAT_04", "9"},
                                {"EGYEB_KE", "7"},
                                {"KE60", "7"}});
        EXPECT_EQ(CheckMonthlyRow(row).warnings.status, CheckStatus::Ok) << targyho;
    }
    // 7 new cases for no claimant: W36; W38 is not made when there is none.
    MonthlyRow none = RowOf("201106", "1", {{"EGYEB_KE", "7"}, {"KE60", "7"}});
    const CheckRun warnings = CheckMonthlyRow(none).warnings;
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_EQ(warnings.lines[0], "Az igénybevevők száma 0!");
}

TEST(MonthlyChecks, TotalsAreTheSumsOfTheirLines) {
    // Each days value fills a different decimal place, so 1+20+300+4000=4321 would show at once
    // which line was left out or counted twice. OSSZ_KE starts at "55" to prove that an old total
    // is overwritten, not added to.
    MonthlyRow row = RowOf("202003", "2",
                           {{"GYAP_NAP", "1"},
                            {"BTP_NAP", "20"},
                            {"EGYEB_NAP", "300"},
                            {"PASSZ_NAP", "4000"},
                            {"GYAP_FT", "999999999"},
                            {"BTP_FT", "999999999"},
                            {"OSSZ_KE", "55"}});
    EXPECT_EQ(RecomputeTotals(row), "");
    EXPECT_EQ(row.text("OSSZ_NAP"), "4321");
    EXPECT_EQ(row.text("OSSZ_KE"), "0");
    // Two nine-digit amounts do not overflow, but their sum does not fit the column.
    EXPECT_EQ(row.text("OSSZ_FT"), "1999999998");
    // OSSZ_FT is nine characters wide and the sum has ten digits; the value stays in the row and
    // is reported here as too long.
    EXPECT_EQ(OversizedTotal(row), "OSSZ_FT");
}

// A counter that is no number stops each pass where it is read.
TEST(MonthlyChecks, AFieldThatIsNoNumberStopsThePass) {
    // Three passes read the row and stop independently: the totals and the errors at EGYEB_AE, the
    // warnings already at KGYAP_NAP. BTP_FNAP 1 against BTP_NAP 0 gives the errors one finding
    // before they stop.
    MonthlyRow row = RowOf("202003", "1", {{"BTP_FNAP", "1"}, {"KGYAP_NAP", ""}, {"OSSZ_AE", "8"}});
    row.set("EGYEB_AE", "x");
    const MonthlyCheck check = CheckMonthlyRow(row);
    // The days and new cases are summed, the carried-over cases and expenditure keep their text.
    EXPECT_EQ(row.text("OSSZ_NAP"), "0");
    // The old "8" shows that a total whose sum cannot be completed is not written, not even
    // partly.
    EXPECT_EQ(row.text("OSSZ_AE"), "8");
    EXPECT_EQ(check.warnings.status, CheckStatus::Stopped);
    EXPECT_EQ(check.warnings.stoppedAt, "KGYAP_NAP");
    EXPECT_TRUE(check.warnings.lines.empty());
    // E1 has failed before E7 reads EGYEB_AE.
    EXPECT_EQ(check.errors.status, CheckStatus::Stopped);
    EXPECT_EQ(check.errors.stoppedAt, "EGYEB_AE");
    // What was found before the stop is kept, so the flag below is still "1".
    EXPECT_EQ(check.errors.lines.size(), 1u);
    EXPECT_EQ(std::string(check.flag()), "1");

    // A right-hand side is read only when the left one asks for it.
    MonthlyRow lazy = RowOf("202003", "1", {{"TGY_OSSZN", "?"}});
    EXPECT_EQ(CheckMonthlyRow(lazy).warnings.status, CheckStatus::Ok);
}

TEST(MonthlyCounterText, NormalisedWhenLeft) {
    // Blanks and a lone minus sign count as zero, and the sign of -0 is dropped. A null expected
    // text means that the input is refused, as with a minus between digits.
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},      {"-", "0"},      {"  ", "0"},    {"007", "7"},     {"-0", "0"},
        {"0012", "12"}, {"-045", "-45"}, {" 12 ", "12"}, {"1-2", nullptr}, {"abc", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        const auto normalised = NormalisedCounter(text);
        // The branch comes first because a std::string must not be built from a null pointer.
        if (expected)
            EXPECT_EQ(normalised, std::optional<std::string>(expected)) << text;
        else
            EXPECT_FALSE(normalised) << text;
    }
    EXPECT_EQ(CategoryName("3"), "Hivatásos (szerződéses)");
    // An unknown code gives an empty name, not an error.
    EXPECT_EQ(CategoryName("4"), "");
}
