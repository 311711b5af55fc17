/*
 * Runs CheckIncapacityRecord over records that differ from a passing one in a few fields, and
 * compares the message lines and the storable flag exactly. Table rows hold a starting record, a
 * change to it and the expected result; Expect builds, changes and checks one row. Many limits are
 * tested from both sides, with the last value that passes next to the first that is refused, so a
 * shifted comparison fails in one named row. Separate tests cover the coloured fields, the daily
 * base of type 4 and the order of lines when several rules refuse together.
 */
#include "domain/incapacity/IncapacityCheck.h"

#include "IncapacityTestRecords.h"

#include <functional>
#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::testing;

namespace {

using Lines = std::vector<std::string>;

// The texts are compared whole with the checker's lines, so a changed word, accent or closing
// exclamation mark there has to be changed here too.
const std::string kAge = "AZ IGÉNYLŐ A FOLYÓSÍTÁS KEZDETÉNEK ÉVÉBEN NEM LEHET FIATALABB, MINT "
                         "16, TANULÓSZERZŐDÉSES TANULÓ ESETÉN 14 ÉVES!";
const std::string kBefore1932 = "AZ IGÉNYLŐ 1932 ELŐTT SZÜLETETT!";
const std::string kNoTaj = "A TAJ NINCS KITÖLTVE!";
const std::string kCharacter9 = "TÁPPÉNZ JELLEGE 9-ES KÓD, CSAK 2011.05.01 UTÁN VÁLASZTHATÓ!";
const std::string kNoBirthYear = "A SZÜLETÉSI ÉV NINCS KITÖLTVE";
const std::string kNoSex = "A NEM MEZŐ NEM LETT KIVÁLASZTVA";
// Expected for types 5 and 6 when key.ev is 2016. kType5 and kType6 below depend on the start date
// instead, so a record can earn both kinds of line.
const std::string kType2016 = "A JOGVISZONY TÍPUSA NEM MEGENGEDETT!";
const std::string kNoType = "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LETT KIVÁLASZTVA";
const std::string kType7 = "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LEHET \"7\"-ES!";
const std::string kType5 = "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LEHET \"5\"-ÖS!";
const std::string kType6 = "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LEHET \"6\"-OS!";
const std::string kNoCategory = "KERESŐKÉPTELENSÉGI KATEGÓRIA NEM LETT VÁLASZTVA";
const std::string kNoStart = "A KERESŐKÉPTELENSÉG KEZDETE NINCS KITÖLTVE";
const std::string kNoEnd = "A KERESŐKÉPTELENSÉG VÉGE NINCS KITÖLTVE";
const std::string kNoFeor = "A FEOR KITÖLTÉSE A VÁLASZTOTT KATEGÓRIÁBAN KÖTELEZŐ";
const std::string kSickLeave0 = "A BETEGSZABADSÁG NEM LEHET 0";
// Expected when the day counts exceed the calendar days of the case, such as 11 days in hatvan for
// a ten-day span.
const std::string kDistributable = "HIBA AZ ELOSZTHATÓ NAPOKNÁL";
const std::string kNoActivity = "AKTÍV/PASSZÍV JOGÚ MEZŐ KITÖLTÉSE EBBEN AZ ESETBEN KÖTELEZŐ";
const std::string kNoCharacter = "A TÁPPÉNZ JELLEGE MEZŐ KITÖLTÉSE EBBEN AZ ESETBEN KÖTELEZŐ";
const std::string kNoBenefitType = "AZ ELLÁTÁS TÍPUSA NEM LEHET ÜRES";
const std::string kNoOther = "EGYÉB JOGVISZONY NINCS KITÖLTVE";
const std::string kNoBase = "A TÁPPÉNZ ALAPJA MEZŐ NINCS KITÖLTVE";
const std::string kNoGross = "A TÁPPÉNZ BRUTTÓ ÖSSZEGE NINCS MEGADVA";
const std::string kNoPassive = "PASSZÍV NAPOK SZÁMA MEZŐ NINCS KITÖLTVE";
const std::string kNoChild = "A GYERMEK TAJSZÁMA ÉS SZÜLETÉSI ADATA NINCS MEGADVA";
// The text names only the start date, but the line also needs more than 90 passive days: after
// 2004.03.31, 90 pass and 91 are refused.
const std::string kPassive90 = "2004.03.31-NÉL NAGYOBB A KERESŐKÉPTELENSÉG KEZDETE";
// Equality is refused as well: 10 passive days against a sum of 10 give this line, 9 do not. A sum
// of 0 therefore gives it even when no passive days are entered.
const std::string kPassiveSum = "A PASSZÍV NAPOK SZÁMA > BETEGSZAB.+60+70+KÓRHÁZI+BALESETI";
const std::string kType17 =
    "HA A JOGVISZONY TÍPUSA 17, AKKOR A KERESŐKÉPTELENSÉGI KATEGÓRIA NEM LEHET 2";
const std::string kOver366 = "366 NAPNÁL TÖBB A 60+70+KÓRHÁZI NAPOK SZÁMA";
const std::string kNoSickPayDays = "A 50,60,KÓRHÁZI NAPOK ÉRTÉKE 0";
const std::string kOver732 = "KERESŐKÉPTELENSÉG KEZDETE ÉS VÉGE KÖZÖTT TÖBB MINT 732 NAP TELT EL";
// Category 2 is held to 365 calendar days and category 3 to 732, so a case of 366 days is refused
// in the first and passes in the second.
const std::string kOver365 = "KERESŐKÉPTELENSÉG KEZDETE ÉS VÉGE KÖZÖTT TÖBB MINT 365 NAP TELT EL";
const std::string kBase1425 = "A TÁPPÉNZ NAPTÁRI NAPI ALAPJA NEM 1 425 FT!";

// One table row. The record is built only when Expect runs the row, so a change made for one row
// cannot leak into the next.
struct Case {
    const char* what;
    IncapacityRecord (*base)();
    // std::function rather than a plain function pointer, because the rows in DayCounts capture a
    // local helper.
    std::function<void(IncapacityRecord&)> change;
    // The full expected output in rule order; an empty list means that no rule may add a line.
    Lines lines;
    // Kept apart from the lines because a record can be unstorable without a message: the birth
    // year "19x0" gives no line and still fails.
    bool storable;
};

// Uses EXPECT, not ASSERT, so a failing row does not stop the rows after it. All rows fail at the
// same source lines, which is why c.what is printed to tell them apart.
void Expect(const Case& c) {
    IncapacityRecord r = c.base();
    c.change(r);
    const IncapacityCheckResult result = CheckIncapacityRecord(r);
    EXPECT_EQ(result.lines, c.lines) << c.what;
    EXPECT_EQ(result.storable, c.storable) << c.what;
}

} // namespace

// The other tests rely on this one: if a starting record already broke a rule, the rows built on
// it would show lines that their change did not cause.
TEST(CheckIncapacityRecord, BaseCasesPass) {
    for (auto base : {SickPayCase, SickLeaveCase, AccidentCase}) {
        const IncapacityCheckResult result = CheckIncapacityRecord(base());
        // The message is evaluated only when the expectation fails, that is when lines has an
        // element, so front() is not called on an empty list.
        EXPECT_TRUE(result.lines.empty()) << result.lines.front();
        EXPECT_TRUE(result.yellowFields.empty());
        EXPECT_TRUE(result.storable);
    }
}

TEST(CheckIncapacityRecord, PersonAndRelationship) {
    const Case cases[] = {
        {"age 16 reached in the start year",
         SickPayCase,
         [](auto& r) {
             // The years alone are subtracted: 2023 - 2007 = 16 passes, while 2008 in the next row
             // gives 15 and is refused.
             SetSpan(r, "2023.03.01", 10);
             r.szul_ev = "2007";
         },
         {},
         true},
        {"younger than 16",
         SickPayCase,
         [](auto& r) {
             SetSpan(r, "2023.03.01", 10);
             r.szul_ev = "2008";
         },
         {kAge},
         false},
        {"apprentice aged 14",
         SickPayCase,
         [](auto& r) {
             SetSpan(r, "2023.03.01", 10);
             // Type 2 lowers the limit to 14: 2023 - 2009 = 14 passes here, although type 1 needs
             // 16 with the same start. The birth year 2010 below gives 13.
             r.bizt_jogv_tip = 2;
             r.szul_ev = "2009";
         },
         {},
         true},
        {"apprentice younger than 14",
         SickPayCase,
         [](auto& r) {
             SetSpan(r, "2023.03.01", 10);
             r.bizt_jogv_tip = 2;
             r.szul_ev = "2010";
         },
         {kAge},
         false},
        {"unreadable birth year fails silently",
         SickPayCase,
         [](auto& r) { r.szul_ev = "19x0"; },
         {},
         false},
        {"born 1931", SickPayCase, [](auto& r) { r.szul_ev = "1931"; }, {kBefore1932}, false},
        {"born 1932", SickPayCase, [](auto& r) { r.szul_ev = "1932"; }, {}, true},
        // Compared as texts, a missing birth year sorts before 1932.
        {"blank birth year",
         SickPayCase,
         [](auto& r) { r.szul_ev = "    "; },
         {kBefore1932, kNoBirthYear},
         false},
        {"empty birth year",
         SickPayCase,
         [](auto& r) { r.szul_ev = ""; },
         {kBefore1932, kNoBirthYear},
         false},
        {"blank TAJ", SickPayCase, [](auto& r) { r.taj = "         "; }, {kNoTaj}, false},
        {"no sex", SickPayCase, [](auto& r) { r.nem.reset(); }, {kNoSex}, false},
        {"type 5 in a 2016 period",
         SickPayCase,
         [](auto& r) {
             // The 2016 is read from key.ev, not from the dates. The start lies before 2012.01.01,
             // when type 5 is still allowed by date, so kType5 stays out of the result.
             r.key.ev = 2016;
             r.bizt_jogv_tip = 5;
             SetSpan(r, "2011.06.01", 10);
         },
         {kType2016},
         false},
        {"type 6 in a 2016 period",
         SickPayCase,
         [](auto& r) {
             // Type 6 is allowed by date until the end of 2012, so this start leaves kType2016 as
             // the only line.
             r.key.ev = 2016;
             r.bizt_jogv_tip = 6;
             SetSpan(r, "2012.06.01", 10);
         },
         {kType2016},
         false},
        {"type 6 in a 2017 period",
         SickPayCase,
         [](auto& r) {
             // Type and start equal those of the row above and only key.ev differs, which ties the
             // refusal to the 2016 period.
             r.key.ev = 2017;
             r.bizt_jogv_tip = 6;
             SetSpan(r, "2012.06.01", 10);
         },
         {},
         true},
        {"no type", SickPayCase, [](auto& r) { r.bizt_jogv_tip.reset(); }, {kNoType}, false},
        {"type 7", AccidentCase, [](auto& r) { r.bizt_jogv_tip = 7; }, {kType7}, false},
        {"type 8", AccidentCase, [](auto& r) { r.bizt_jogv_tip = 8; }, {}, true},
        {"type 5 until 2011.12.31",
         SickPayCase,
         [](auto& r) {
             // The ten days run to 2012.01.09, past the limit. The row passes because the start is
             // compared, not the end.
             r.bizt_jogv_tip = 5;
             SetSpan(r, "2011.12.31", 10);
         },
         {},
         true},
        {"type 5 from 2012.01.01",
         SickPayCase,
         [](auto& r) {
             r.bizt_jogv_tip = 5;
             SetSpan(r, "2012.01.01", 10);
         },
         {kType5},
         false},
        {"type 6 until 2012.12.31",
         SickPayCase,
         [](auto& r) {
             // This case also crosses its limit, ending on 2013.01.09, and passes by its start.
             r.bizt_jogv_tip = 6;
             SetSpan(r, "2012.12.31", 10);
         },
         {},
         true},
        {"type 6 from 2013.01.01",
         SickPayCase,
         [](auto& r) {
             r.bizt_jogv_tip = 6;
             SetSpan(r, "2013.01.01", 10);
         },
         {kType6},
         false},
        {"type 17 in category 2",
         SickPayCase,
         [](auto& r) { r.bizt_jogv_tip = 17; },
         {kType17},
         false},
        {"type 17 in category 4", AccidentCase, [](auto& r) { r.bizt_jogv_tip = 17; }, {}, true},
    };
    for (const Case& c : cases)
        Expect(c);
}

TEST(CheckIncapacityRecord, RefusedTypesColourTheirField) {
    // Types 5 and 6 are paired with the first day on which they are refused; type 7 needs no
    // special date and takes the usual start of the fixture.
    const std::pair<int, const char*> starts[] = {
        {7, "2023.02.01"}, {5, "2012.01.01"}, {6, "2013.01.01"}};
    for (const auto& [type, start] : starts) {
        IncapacityRecord r = SickPayCase();
        r.bizt_jogv_tip = type;
        SetSpan(r, start, 10);
        // The whole list is compared, so the type field has to be named once and no other field
        // may be coloured.
        EXPECT_EQ(CheckIncapacityRecord(r).yellowFields, Lines{"bizt_jogv_tip"}) << type;
    }
}

// Where a row expects two lines, its one change breaks two rules. Setting betegszab to 0 in
// SickLeaveCase removes the only days it has, so kSickLeave0 is joined by kPassiveSum. The
// category 3 row keeps its ten days in hatvan, so the sum stays at 10 and kSickLeave0 stands
// alone.
TEST(CheckIncapacityRecord, CategoryDatesAndSickPayFields) {
    const Case cases[] = {
        {"character 9 before 2011.05.01",
         SickPayCase,
         [](auto& r) {
             // The span reaches 2011.05.09, but the start is one day too early and decides the
             // result.
             r.tap_jel = 9;
             SetSpan(r, "2011.04.30", 10);
         },
         {kCharacter9},
         false},
        {"character 9 from 2011.05.01",
         SickPayCase,
         [](auto& r) {
             // The day named in the message is itself allowed.
             r.tap_jel = 9;
             SetSpan(r, "2011.05.01", 10);
         },
         {},
         true},
        // The empty start field sorts before every date.
        {"character 9 without a start",
         SickPayCase,
         [](auto& r) {
             r.tap_jel = 9;
             r.ker_kezd = kEmptyDateText;
         },
         {kCharacter9, kNoStart},
         false},
        {"type 5 without a start",
         SickPayCase,
         [](auto& r) {
             // Unlike the rule for character 9, the date rule for type 5 adds nothing when the
             // start is empty, so only the missing date is reported.
             r.bizt_jogv_tip = 5;
             r.ker_kezd = kEmptyDateText;
         },
         {kNoStart},
         false},
        {"no category", SickPayCase, [](auto& r) { r.ker_kat.reset(); }, {kNoCategory}, false},
        {"no end", SickPayCase, [](auto& r) { r.ker_veg = kEmptyDateText; }, {kNoEnd}, false},
        {"category 4 without FEOR",
         AccidentCase,
         [](auto& r) { r.feor_kod = "    "; },
         {kNoFeor},
         false},
        {"category 1 without sick leave",
         SickLeaveCase,
         [](auto& r) { r.betegszab = 0; },
         {kSickLeave0, kPassiveSum},
         false},
        {"category 3 without sick leave",
         SickPayCase,
         [](auto& r) { r.ker_kat = 3; },
         {kSickLeave0},
         false},
        {"more days than calendar days",
         SickPayCase,
         [](auto& r) { r.hatvan = 11; },
         {kDistributable},
         false},
        {"no activity", SickPayCase, [](auto& r) { r.akt_passz.reset(); }, {kNoActivity}, false},
        {"no character", SickPayCase, [](auto& r) { r.tap_jel.reset(); }, {kNoCharacter}, false},
        {"no benefit type", SickPayCase, [](auto& r) { r.ell_tip = ""; }, {kNoBenefitType}, false},
        {"no other relationship",
         SickPayCase,
         [](auto& r) { r.egyeb_jogv = ""; },
         {kNoOther},
         false},
        {"zero daily base",
         SickPayCase,
         [](auto& r) { r.tap_alap = BaseText(0); },
         {kNoBase},
         false},
        {"empty daily base", SickPayCase, [](auto& r) { r.tap_alap = ""; }, {kNoBase}, false},
        {"zero gross", SickPayCase, [](auto& r) { r.tp_osszeg = 0; }, {kNoGross}, false},
        {"empty gross", SickPayCase, [](auto& r) { r.tp_osszeg.reset(); }, {kNoGross}, false},
        {"turning passive without passive days",
         SickPayCase,
         [](auto& r) { r.akt_passz = 3; },
         {kNoPassive},
         false},
        {"turning passive with passive days",
         SickPayCase,
         [](auto& r) {
             // The value 3 asks for a passive day count. Five satisfies that and also stays below
             // the sum of 10, which keeps kPassiveSum out.
             r.akt_passz = 3;
             r.passz_nap = 5;
         },
         {},
         true},
        {"sick child without child data",
         SickPayCase,
         [](auto& r) { r.tap_jel = 5; },
         {kNoChild},
         false},
        {"sick child without date of birth",
         SickPayCase,
         [](auto& r) {
             // The child's TAJ and date of birth share one message, so this row and the next each
             // fill one half and expect the same line.
             r.tap_jel = 5;
             r.gy_taj = "123456788";
         },
         {kNoChild},
         false},
        {"sick child without TAJ",
         SickPayCase,
         [](auto& r) {
             r.tap_jel = 5;
             r.gy_szul_dat = "2020.01.01";
         },
         {kNoChild},
         false},
        {"sick child complete",
         SickPayCase,
         [](auto& r) {
             r.tap_jel = 5;
             r.gy_taj = "123456788";
             r.gy_szul_dat = "2020.01.01";
         },
         {},
         true},
        {"accident days above distributable days",
         AccidentCase,
         [](auto& r) { r.baleseti = 11; },
         {kDistributable},
         false},
        {"passive days needed in any category",
         SickLeaveCase,
         [](auto& r) { r.akt_passz = 3; },
         {kNoPassive},
         false},
    };
    for (const Case& c : cases)
        Expect(c);
}

// The sum is all or nothing: in the row with baleseti empty, hatvan still holds 10, yet the sum
// counts as 0 and kPassiveSum appears. An empty hetven does the same, without adding
// kNoSickPayDays.
TEST(CheckIncapacityRecord, DayCounts) {
    // Puts every day of the span into hatvan, so the day counts match the calendar and the sum is
    // 100 in the rows below. Passive counts of 90 and 91 stay under it, which leaves the 90-day
    // limit as the only rule in play.
    auto longCase = [](auto& r, const char* start, int days, int passive) {
        SetSpan(r, start, days);
        r.hatvan = days;
        r.passz_nap = passive;
    };
    const Case cases[] = {
        {"91 passive days after 2004.03.31",
         SickPayCase,
         [&](auto& r) { longCase(r, "2004.04.01", 100, 91); },
         {kPassive90},
         false},
        {"90 passive days after 2004.03.31",
         SickPayCase,
         [&](auto& r) { longCase(r, "2004.04.01", 100, 90); },
         {},
         true},
        {"91 passive days from 2004.03.31",
         SickPayCase,
         [&](auto& r) { longCase(r, "2004.03.31", 100, 91); },
         {},
         true},
        {"91 passive days in an accident",
         AccidentCase,
         [](auto& r) {
             // Start and passive count match the refused row in category 2, so the 90-day limit
             // does not reach category 4. Moving all 100 days into baleseti keeps the sum above
             // 91.
             SetSpan(r, "2004.04.01", 100);
             r.baleseti = 100;
             r.passz_nap = 91;
         },
         {},
         true},
        {"passive days equal to all days",
         SickPayCase,
         [](auto& r) { r.passz_nap = 10; },
         {kPassiveSum},
         false},
        {"passive days one less", SickPayCase, [](auto& r) { r.passz_nap = 9; }, {}, true},
        {"an empty day count leaves the sum at 0",
         SickPayCase,
         [](auto& r) { r.baleseti.reset(); },
         {kPassiveSum},
         false},
        {"367 sick-pay days",
         SickPayCase,
         [](auto& r) {
             // Category 3 is needed because a span of 368 days would break the 365-day limit of
             // category 2. It also requires sick leave, hence the one day: 1 + 360 + 7 fills the
             // span exactly, and 360 + 7 = 367 is one over the limit.
             r.ker_kat = 3;
             SetSpan(r, "2022.01.01", 368);
             r.betegszab = 1;
             r.hatvan = 360;
             r.korhazi = 7;
         },
         {kOver366},
         false},
        {"366 sick-pay days",
         SickPayCase,
         [](auto& r) {
             r.ker_kat = 3;
             SetSpan(r, "2022.01.01", 368);
             // One day moves from korhazi to betegszab: the total is still 368, but 360 + 6 = 366
             // is allowed, so sick leave is not part of this limit.
             r.betegszab = 2;
             r.hatvan = 360;
             r.korhazi = 6;
         },
         {},
         true},
        {"an empty sick-pay count",
         SickPayCase,
         [](auto& r) { r.hetven.reset(); },
         {kPassiveSum},
         false},
        {"no sick-pay days in category 2",
         SickPayCase,
         [](auto& r) { r.hatvan = 0; },
         {kPassiveSum, kNoSickPayDays},
         false},
        {"no sick-pay days in category 3",
         SickPayCase,
         [](auto& r) {
             // Three days of sick leave keep the sum above 0, so kPassiveSum does not join in as
             // it does in the category 2 row.
             r.ker_kat = 3;
             r.betegszab = 3;
             r.hatvan = 0;
         },
         {kNoSickPayDays},
         false},
        {"732 calendar days",
         SickPayCase,
         [](auto& r) {
             r.ker_kat = 3;
             r.betegszab = 3;
             // Both end days count: 2021 and 2022 have 365 days each, so day 732 is 2023.01.02.
             // Only 13 days are entered, which shows that the limit looks at the dates and not at
             // the day counts.
             SetSpan(r, "2021.01.01", 732);
         },
         {},
         true},
        {"733 calendar days",
         SickPayCase,
         [](auto& r) {
             r.ker_kat = 3;
             r.betegszab = 3;
             SetSpan(r, "2021.01.01", 733);
         },
         {kOver732},
         false},
        {"365 calendar days in category 2",
         SickPayCase,
         [](auto& r) { SetSpan(r, "2022.01.01", 365); },
         {},
         true},
        {"366 calendar days in category 2",
         SickPayCase,
         [](auto& r) { SetSpan(r, "2022.01.01", 366); },
         {kOver365},
         false},
        {"366 calendar days in category 3",
         SickPayCase,
         [](auto& r) {
             r.ker_kat = 3;
             r.betegszab = 3;
             SetSpan(r, "2022.01.01", 366);
         },
         {},
         true},
    };
    for (const Case& c : cases)
        Expect(c);
}

TEST(CheckIncapacityRecord, DailyBaseOfType4In2009And2010) {
    const struct {
        const char* start;
        // In fillér, so 142500 is the 1 425 Ft of the message, and BaseText turns it into the text
        // with a decimal comma that the field holds.
        Filler base;
        bool refused;
    } cases[] = {
        {"2010.06.01", 142500, false},
        {"2010.06.01", 150000, true},
        {"2009.09.01", 150000, true},
        {"2011.06.01", 150000, false},
    };
    for (const auto& c : cases) {
        IncapacityRecord r = AccidentCase();
        r.bizt_jogv_tip = 4;
        SetSpan(r, c.start, 10);
        r.tap_alap = BaseText(c.base);
        EXPECT_EQ(CheckIncapacityRecord(r).lines, c.refused ? Lines{kBase1425} : Lines{})
            << c.start << " " << c.base;
    }
}

TEST(CheckIncapacityRecord, LinesFollowRuleOrder) {
    // An empty record gets no line that depends on a category, such as kNoFeor or kSickLeave0. Its
    // empty birth year earns both kBefore1932 and kNoBirthYear, and these are not neighbours,
    // because kNoTaj comes between them.
    EXPECT_EQ(CheckIncapacityRecord(IncapacityRecord{}).lines,
              (Lines{kBefore1932, kNoTaj, kNoBirthYear, kNoSex, kNoType, kNoCategory, kNoStart,
                     kNoEnd, kPassiveSum}));

    // Breaks five rules at once. The start 2012.01.01 with key.ev 2016 makes type 5 fail by period
    // and by date, and the 11 accident days exceed the ten-day span. The vectors are compared
    // element by element, so swapping two rules in the checker fails here.
    IncapacityRecord r = AccidentCase();
    r.key.ev = 2016;
    r.bizt_jogv_tip = 5;
    SetSpan(r, "2012.01.01", 10);
    r.feor_kod.clear();
    r.tp_osszeg = 0;
    r.baleseti = 11;
    EXPECT_EQ(CheckIncapacityRecord(r).lines,
              (Lines{kType2016, kType5, kNoFeor, kNoGross, kDistributable}));
}

TEST(CheckIncapacityRecord, MissingDatesFailEvenWithoutTheirLines) {
    // Rules that read the dates cannot judge a record without them; the record stays
    // unstorable whatever else is right.
    IncapacityRecord r = SickPayCase();
    r.ker_veg = kEmptyDateText;
    const IncapacityCheckResult result = CheckIncapacityRecord(r);
    // Without an end there are no calendar days to count, so the rules on distributable days and
    // on the length of the case add nothing.
    EXPECT_EQ(result.lines, Lines{kNoEnd});
    EXPECT_FALSE(result.storable);
}
