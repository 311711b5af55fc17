/*
 * Runs the full check over complete records. A test starts from a record that passes, changes a
 * few fields and compares the message lines, the fields marked yellow and whether the record may
 * be stored. Lines and marks are compared as whole lists in order, so a change that trips a second
 * rule, or rules that run in another order, make a case fail. That is why many cases move several
 * dates together: the extra changes keep neighbouring rules quiet.
 */
#include "domain/childcare/RecordCheck.h"

#include "ChildcareTestRecords.h"

#include <functional>
#include <gtest/gtest.h>

using namespace dornave::domain;
using namespace dornave::domain::childcare;
using dornave::domain::testing::ValidCsed;
using dornave::domain::testing::ValidGyed;

namespace {

using Change = std::function<void(ChildcareRecord&)>;

// A row with lines but no yellow list states that the finding marks no field, as with an
// unreadable birth date of the claimant.
struct Finding {
    const char* name;
    ChildcareRecord base;
    Change change;
    std::vector<std::string> lines; // empty: the record passes
    std::vector<std::string> yellow = {};
};

// Takes a record as storable exactly when it has no lines. Records that fail without a line
// therefore cannot go into these tables and have a test of their own.
void ExpectFindings(const std::vector<Finding>& cases) {
    for (const Finding& c : cases) {
        ChildcareRecord rec = c.base;
        c.change(rec);
        const RecordCheckResult result = CheckChildcareRecord(rec);
        EXPECT_EQ(result.lines, c.lines) << c.name;
        EXPECT_EQ(result.yellow, c.yellow) << c.name;
        EXPECT_EQ(result.storable(), c.lines.empty()) << c.name;
    }
}

const std::string kBirth = "Nem megfelelő a születési év!";
const std::string kBefore28 = "A folyosítás kezdete nem lehet kisebb, mint a gyermek születési "
                              "dátuma - 28 nap!";
// Used when only the expected birth is filled. As soon as the actual birth is present, the text
// about the birth itself is expected instead.
const std::string kBeforeExpected28 = "A folyosítás kezdete nem lehet kisebb, mint a gyermek "
                                      "várható születési dátuma - 28 nap!";
const std::string kChildBirth = "Nem megfelelő a gyermek születési dátuma!";

} // namespace

// A record that passes still marks one field: the claimant's birth is shown green, where a refused
// birth year is shown yellow.
TEST(ChildcareRecordCheck, ValidRecordsPass) {
    for (const ChildcareRecord& rec : {ValidCsed(), ValidGyed()}) {
        const RecordCheckResult result = CheckChildcareRecord(rec);
        EXPECT_TRUE(result.lines.empty());
        EXPECT_TRUE(result.yellow.empty());
        EXPECT_EQ(result.green, std::vector<std::string>{"meev"});
        EXPECT_TRUE(result.storable());
    }
    // EXTRA and IKER are left to their fields' own rules.
    ChildcareRecord gyed = ValidGyed();
    // An empty or impossible value here must not produce a line.
    gyed.extra.clear();
    gyed.iker = "9";
    EXPECT_TRUE(CheckChildcareRecord(gyed).lines.empty());
}

TEST(ChildcareRecordCheck, ClaimantAgeAndSex) {
    // The claimant must have turned 16 by the start of payment: with a start on 2023.04.01, a
    // birth on 2007.04.01 passes and one on 2007.04.02 fails. The earliest birth for women is 1961
    // in CSED and 1954.12.31 in GYED. A birth date that cannot be read is reported as not filled.
    ExpectFindings({
        {"CSED woman born before 1961",
         ValidCsed(),
         [](auto& r) { r.szul_dat = "1960.12.31"; },
         {kBirth},
         {"meev"}},
        {"CSED man born before 1961",
         ValidCsed(),
         [](auto& r) {
             r.szul_dat = "1960.12.31";
             // The same birth date that is refused for a woman passes for a man.
             r.nem = "1";
         },
         {}},
        {"GYED woman born on the limit",
         ValidGyed(),
         [](auto& r) { r.szul_dat = "1954.12.31"; },
         {}},
        {"GYED woman born the day before",
         ValidGyed(),
         [](auto& r) { r.szul_dat = "1954.12.30"; },
         {kBirth},
         {"meev"}},
        {"turns 16 on the start", ValidCsed(), [](auto& r) { r.szul_dat = "2007.04.01"; }, {}},
        {"one day younger",
         ValidCsed(),
         [](auto& r) { r.szul_dat = "2007.04.02"; },
         {kBirth},
         {"meev"}},
        {"CSED man before 2012",
         ValidCsed(),
         [](auto& r) {
             r.nem = "1";
             r.fk = "2011.12.31";
             // The expected birth stays within 28 days of the moved start, and the end below
             // leaves 32 days, so only the rule on the claimant's sex can speak.
             r.varhszul = "2012.01.10";
             r.fv = "2012.01.31";
         },
         {"A \"NEM\" mező 2012.01.01-től veheti csak fel az \"1\"-es értéket"},
         {"cbnem"}},
        {"no sex",
         ValidGyed(),
         [](auto& r) { r.nem.clear(); },
         {"A \"NEM\" nincs kitöltve"},
         {"cbnem"}},
        {"no sex in a CSED record of 2009",
         ValidCsed(),
         [](auto& r) {
             r.nem.clear();
             // 2009 is the first year in which a CSED record must state the sex; the counterpart
             // for 2008 is in the test of the amounts.
             r.key.ev = 2009;
         },
         {"A \"NEM\" nincs kitöltve"},
         {"cbnem"}},
        {"unreadable birth",
         ValidGyed(),
         [](auto& r) { r.szul_dat = "1990.02.30"; },
         {"A születési év nincs kitöltve!"}},
    });
}

TEST(ChildcareRecordCheck, RelationshipCodesByStartOfPayment) {
    const auto startingOn = [](const char* start, int code) -> Change {
        // Captures by value, because the change is run by ExpectFindings after startingOn has
        // returned.
        return [=](ChildcareRecord& r) {
            r.fk = start;
            r.varhszul = start;
            // The start of payment decides, not the report period, which stays in 2023: code 4
            // passes up to 2011.12.31 and code 5 up to 2012.12.31.
            r.bizt_jogv_tip = code;
        };
    };
    const std::string code4 = "A biztosítási jogviszony értéke nem lehet \"4\"-es (Segítő "
                              "családtag) 2011. december 31. után!";
    const std::string code5 =
        "A biztosítási jogviszony értéke nem lehet \"5\"-ös 2012. december 31. után!";
    ExpectFindings({
        {"4 on 2011.12.31", ValidGyed(), startingOn("2011.12.31", 4), {}},
        {"4 on 2012.01.01", ValidGyed(), startingOn("2012.01.01", 4), {code4}, {"cbjogvtip"}},
        {"5 on 2012.12.31", ValidGyed(), startingOn("2012.12.31", 5), {}},
        {"5 on 2013.01.01", ValidGyed(), startingOn("2013.01.01", 5), {code5}, {"cbjogvtip"}},
        {"none",
         ValidGyed(),
         [](auto& r) { r.bizt_jogv_tip.reset(); },
         {"A biztosítási jogviszony nincs kitöltve!"},
         {"cbjogvtip"}},
    });
}

TEST(ChildcareRecordCheck, CsedStartAgainstTheChildsBirth) {
    // The start is 2023.04.01, so 28 days later is 2023.04.29, the last birth date that passes.
    // With both dates filled, one within the limit is enough. An unreadable date is reported as
    // missing even though the expected birth beside it is valid, and a blank mask counts as empty.
    ExpectFindings({
        {"28 days before expected", ValidCsed(), [](auto& r) { r.varhszul = "2023.04.29"; }, {}},
        {"29 days before expected",
         ValidCsed(),
         [](auto& r) { r.varhszul = "2023.04.30"; },
         {kBeforeExpected28},
         {"mefolykezd"}},
        {"29 days before the birth",
         ValidCsed(),
         [](auto& r) {
             r.varhszul.clear();
             r.gyeszul = "2023.04.30";
         },
         {kBefore28},
         {"mefolykezd"}},
        {"both, one within 28 days",
         ValidCsed(),
         [](auto& r) {
             r.varhszul = "2023.04.30";
             // The expected birth is 29 days after the start and would be refused alone; the
             // actual birth at 28 days saves the record.
             r.gyeszul = "2023.04.29";
         },
         {}},
        {"both too late",
         ValidCsed(),
         [](auto& r) {
             r.varhszul = "2023.04.30";
             // Now both dates miss the limit. There is still one line, but all three date fields
             // are marked, since correcting any of them could help.
             r.gyeszul = "2023.05.30";
         },
         {kBefore28},
         {"mefolykezd", "megyszuldat", "megyvd"}},
        {"both, one unreadable",
         ValidCsed(),
         [](auto& r) { r.gyeszul = "2023.04.31"; },
         {"A folyósítás kezdete, vagy a gyermek születési vagy várható születési dátuma nincs "
          "kitöltve!"}},
        {"neither",
         ValidCsed(),
         [](auto& r) { r.varhszul = "    .  .  "; },
         {"A gyermek születési dátuma és a várható születési dátum nincs kitöltve!"},
         {"megyvd", "megyszuldat"}},
    });
}

TEST(ChildcareRecordCheck, CsedPaymentDays) {
    const auto days = [](const char* status, const char* end) -> Change {
        return [=](ChildcareRecord& r) {
            // Moves the quarter end to 2023.12.31, which stands in for a missing end: from
            // 2023.07.01 that makes 184 days, over the limit for both statuses.
            r.key = {2023, 4};
            r.fk = "2023.07.01";
            // The expected birth moves along with the start, which keeps the 28-day rule quiet.
            r.varhszul = "2023.07.01";
            r.statusz = status;
            r.fv = end;
        };
    };
    const std::string ongoing = "A folyósított napok száma nagyobb, mint 168!";
    const std::string ended = "A folyósított napok száma nem kisebb, mint 168!";
    // The limit differs by one day between the statuses. Up to 2023.12.14 there are 31 + 31 + 30 +
    // 31 + 30 + 14 = 167 days: an ongoing payment passes with 167 and fails with 168, an ended one
    // passes with 168 and fails with 169. An ended payment without an end gets two lines but one
    // mark.
    ExpectFindings({
        {"ongoing 167 days", ValidCsed(), days("2", "2023.12.14"), {}},
        {"ongoing 168 days", ValidCsed(), days("2", "2023.12.15"), {ongoing}, {"mefolyveg"}},
        {"ongoing to the quarter end",
         ValidCsed(),
         days("2", "    .  .  "),
         {ongoing},
         {"mefolyveg"}},
        {"ended 168 days", ValidCsed(), days("1", "2023.12.15"), {}},
        {"ended 169 days", ValidCsed(), days("1", "2023.12.16"), {ended}, {"mefolyveg"}},
        {"ended without an end: counted to the quarter end",
         ValidCsed(),
         days("1", "    .  .  "),
         {"A folyósítás vége nincs kitöltve!", ended},
         {"mefolyveg"}},
    });
}

TEST(ChildcareRecordCheck, GyedChild) {
    // With the end blanked, the child's age is measured at the quarter end, 2023.06.30.
    const auto ongoing = [](const char* childBirth) -> Change {
        return [=](ChildcareRecord& r) {
            r.statusz = "2";
            r.fv = "    .  .  ";
            r.gyeszul = childBirth;
        };
    };
    // An ongoing case needs a child still under two at the quarter end: born 2021.06.30 fails,
    // born 2021.07.01 passes. A birth on the quarter end itself is refused too. A missing TAJ of
    // the child is reported twice, and the field is marked once.
    ExpectFindings({
        {"turns two on the quarter end",
         ValidGyed(),
         ongoing("2021.06.30"),
         {kChildBirth},
         {"megyszuldat"}},
        {"turns two a day later", ValidGyed(), ongoing("2021.07.01"), {}},
        {"born on the quarter end",
         ValidGyed(),
         ongoing("2023.06.30"),
         {kChildBirth},
         {"megyszuldat"}},
        {"type 2 born before 2014",
         ValidGyed(),
         [](auto& r) {
             r.extra = "2";
             // For benefit types "2" and "3" the child must be born in 2014 or later; the type "3"
             // row below sits on the first day that passes.
             r.gyeszul = "2013.12.31";
             r.fk = "2015.01.01";
         },
         {kChildBirth},
         {"megyszuldat"}},
        {"type 3 born 2014.01.01",
         ValidGyed(),
         [](auto& r) {
             r.extra = "3";
             r.gyeszul = "2014.01.01";
         },
         {}},
        {"no child TAJ",
         ValidGyed(),
         [](auto& r) { r.gytaj.clear(); },
         {"A gyermek TAJ száma nincs kitöltve!", "A gyermek TAJ száma nincs kitöltve!"},
         {"megytaj"}},
        {"no child birth",
         ValidGyed(),
         [](auto& r) { r.gyeszul = "    .  .  "; },
         {"A gyermek születési dátuma nincs kitöltve!"},
         {"megyszuldat"}},
        {"start before 2008",
         ValidGyed(),
         [](auto& r) {
             r.fk = "2007.12.31";
             r.gyeszul = "2007.12.01";
             // The report moves to 2008 so that it fits the dates, which also brings in the rules
             // on the quarterly amount. The amount is not filled, hence the two further lines,
             // which share one mark.
             r.key = {2008, 1};
             r.fv = "2008.01.31";
         },
         {"Rossz a tárgynegyedéves összeg!", "A folyósítás kezdete nem lehet kisebb, mint 2008!",
          "A \"BRUTTÓ ÖSSZEG NEGYEDÉVRE\" kitöltése kötelező!"},
         {"ebno", "mefolykezd"}},
    });
}

// Empty lines alone do not mean that a record may be stored, so callers have to ask storable().
TEST(ChildcareRecordCheck, UnreadableChildBirthFailsSilently) {
    ChildcareRecord rec = ValidGyed();
    // Type "2" makes the check read the child's birth for its 2014 limit, and 30 February cannot
    // be read.
    rec.extra = "2";
    rec.gyeszul = "2023.02.30";
    RecordCheckResult result = CheckChildcareRecord(rec);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_FALSE(result.storable());
    rec.extra = "1";
    // An ongoing case reads the same date on another path, to find out whether the child has
    // turned two.
    rec.statusz = "2";
    rec.fv.clear();
    result = CheckChildcareRecord(rec);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_FALSE(result.storable());
}

TEST(ChildcareRecordCheck, Mode4Bases) {
    const auto bases = [](const char* b1, const char* b2, const char* b3) -> Change {
        return [=](ChildcareRecord& r) {
            r.jovtip = "4";
            // Limits in hundredths: 5000,00, 6000,00 and 7000,00.
            r.mode4 = {500000, 600000, 700000};
            r.napalap = b1;
            r.napalap2 = b2;
            r.napalap3 = b3;
        };
    };
    const std::string two = "A napi alap1 vagy a napi alap2 mező nem megfelelő!";
    const std::string three = "A napi alap1, a napi alap2 vagy a napi alap3 mező nem megfelelő!";
    // What is checked depends on how many bases are filled. The first alone is not compared, so
    // 1000,00 passes. With two, the first must be at least 5000,00 and the second at most 6000,00.
    // With three, the second must be at least 6000,00 and the third strictly above 7000,00, so
    // 7000,00 fails and 7000,01 passes. None of these findings marks a field.
    ExpectFindings({
        {"first only", ValidGyed(), bases("  1000,00", kZeroDailyBase, kZeroDailyBase), {}},
        {"two in range", ValidGyed(), bases("  5000,00", "  6000,00", kZeroDailyBase), {}},
        {"first below", ValidGyed(), bases("  4999,99", "  6000,00", kZeroDailyBase), {two}},
        {"second above", ValidGyed(), bases("  5000,00", "  6000,01", kZeroDailyBase), {two}},
        {"three in range", ValidGyed(), bases("  5000,00", "  6000,00", "  7000,01"), {}},
        {"second below", ValidGyed(), bases("  5000,00", "  5999,99", "  7000,01"), {three}},
        {"third on the limit", ValidGyed(), bases("  5000,00", "  6000,00", "  7000,00"), {three}},
    });
}

TEST(ChildcareRecordCheck, RequiredFieldsInRuleOrder) {
    ChildcareRecord rec = ValidCsed();
    rec.statusz.clear();
    // The end is required here although the status is missing too; only status "2" allows it to
    // stay blank.
    rec.fv = "    .  .  ";
    // "0" stands for nothing chosen, here and in the restart field.
    rec.jogvisz = "0";
    rec.ujra = "0";
    rec.jovtip.clear();
    rec.napalap = kZeroDailyBase;
    // Checking the retroactive box makes its amount required, and that amount has been left
    // unfilled.
    rec.vissza = true;
    const RecordCheckResult result = CheckChildcareRecord(rec);
    EXPECT_EQ(result.lines, (std::vector<std::string>{
                                "A státusz nincs kitöltve!",
                                "Egyéb jogviszony nincs kitöltve!",
                                "A folyósítás vége nincs kitöltve!",
                                "Újraindítás nincs kitöltve!",
                                "Ellátás típusa nincs kitöltve!",
                                "Ellátás napi alapja nincs kitöltve!",
                                "A \"VISSZAMENŐLEGES ÖSSZEG\" kitöltése kötelező!",
                            }));
    EXPECT_EQ(result.yellow, (std::vector<std::string>{"estatus", "ejogvszam", "mefolyveg", "eujra",
                                                       "etip", "enapi", "evto"}));
}

// Several rules need the start of payment, and each reports its absence on its own, so one blank
// field gives five lines. The first names the claimant's birth, whose age check cannot run without
// a start.
TEST(ChildcareRecordCheck, MissingStartOfPayment) {
    ChildcareRecord rec = ValidCsed();
    rec.fk = "    .  .  ";
    rec.vissza = true;
    // Filled so that the line about a missing retroactive amount does not join the others.
    rec.visszaossz = 500;
    EXPECT_EQ(CheckChildcareRecord(rec).lines,
              (std::vector<std::string>{
                  "A születési év nincs kitöltve!",
                  "A folyósítás kezedete nincs kitöltve!",
                  "A folyósítás kezdete nincs kitöltve!",
                  "A folyósítás kezdete, vagy a gyermek várható születési dátuma nincs kitöltve!",
                  "A folyósítás kezdete nincs kitöltve",
              }));
}

TEST(ChildcareRecordCheck, AmountsBefore2009) {
    // Sets period, dates and amounts together, since the amount rules apply to reports before
    // 2009. It overwrites the key and the start, so a case that needs other values has to set them
    // afterwards.
    const auto in2008 = [](std::int64_t quarterly, std::int64_t whole, const char* end) -> Change {
        return [=](ChildcareRecord& r) {
            r.key = {2008, 2};
            r.fk = "2008.04.01";
            r.varhszul = "2008.04.10";
            r.fv = end;
            r.napalap = "  1000,00";
            r.osszeg = quarterly;
            r.teljossz = whole;
        };
    };
    const std::string quarterly = "A \"BRUTTÓ ÖSSZEG NEGYEDÉVRE\" kitöltése kötelező!";
    // 91 days × 1000 × 0.7 = 63700 up to the quarter end.
    ExpectFindings({
        {"both amounts right", ValidCsed(), in2008(63700, 63700, "2008.06.30"), {}},
        {"quarterly amount off",
         ValidCsed(),
         in2008(63771, 63771, "2008.06.30"),
         {"Rossz a tárgynegyedéves összeg!"},
         {"ebno"}},
        {"no whole-period amount",
         ValidCsed(),
         in2008(63700, 0, "2008.06.30"),
         {"A \"BRUTTÓ ÖSSZEG TELJES IDŐRE\" kitöltése kötelező!"},
         {"ebio"}},
        {"no quarterly amount",
         ValidCsed(),
         in2008(0, 63700, "2008.06.30"),
         {"Rossz a tárgynegyedéves összeg!", quarterly},
         {"ebno"}},
    });
    // The sex field is disabled for CSED records before 2009: a record without a sex passes.
    ChildcareRecord noSex = ValidCsed();
    // Called directly on the record; the sex is cleared afterwards and is then the only thing left
    // that could fail.
    in2008(63700, 63700, "2008.06.30")(noSex);
    noSex.nem.clear();
    EXPECT_TRUE(CheckChildcareRecord(noSex).storable());
    EXPECT_FALSE(SexFieldEnabled(ChildcareKind::Csed, 2008));
    EXPECT_TRUE(SexFieldEnabled(ChildcareKind::Csed, 2009));
    // GYED records have the field in 2008 as well, so the year matters for CSED only.
    EXPECT_TRUE(SexFieldEnabled(ChildcareKind::Gyed, 2008));

    // A case that ended in an earlier year needs no quarterly amount.
    ChildcareRecord late = ValidCsed();
    in2008(0, 60000, "2007.12.31")(late);
    // The report is for 2008 while the payment ended on 2007.12.31, so no day falls into the
    // quarter.
    late.key = {2008, 1};
    late.fk = "2007.11.01";
    late.varhszul = "2007.11.10";
    // November and December inclusive, 30 + 31 days. The whole-period amount of 60000 passes
    // although 61 × 1000 × 0.7 would be 42700.
    late.napok = 61;
    EXPECT_TRUE(CheckChildcareRecord(late).storable());

    // Opened for modification: the quarterly amount is not required, and with retroactive
    // payment not checked either.
    ChildcareRecord stored = ValidCsed();
    in2008(0, 63700, "2008.06.30")(stored);
    stored.vissza = true;
    stored.visszaossz = 100;
    // Checked as a new record first, to show that the missing quarterly amount does fail before
    // the record is opened for modification.
    EXPECT_EQ(CheckChildcareRecord(stored).lines,
              (std::vector<std::string>{"Rossz a tárgynegyedéves összeg!", quarterly}));
    const ChildcareRecord modified = AsOpenedForModification(stored);
    // Opening the record fills in the days from its dates: 30 + 31 + 30 = 91.
    EXPECT_EQ(modified.napok, 91);
    EXPECT_TRUE(CheckChildcareRecord(modified).storable());
}
