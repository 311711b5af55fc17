/*
 * Runs the storing rules over a record and collects what they find instead of stopping at the
 * first failure. CheckChildcareRecord passes one Findings object through the helper checks and its
 * own tests, so the order of the calls is the order of the memo lines. A failing rule sets faulty,
 * which alone decides whether the record can be stored, and may add a line and name fields to
 * colour. Dates are read from their texts again, so the field rules need not have run before.
 * AsOpenedForModification readies a stored record for the form.
 */
#include "domain/childcare/RecordCheck.h"

#include "domain/childcare/AmountChecks.h"
#include "domain/childcare/CaseDates.h"
#include "domain/childcare/DailyBases.h"
#include "domain/childcare/PaymentDays.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace dornave::domain::childcare {

namespace {

using namespace std::chrono;

constexpr std::string_view kNoChildTaj = "A gyermek TAJ száma nincs kitöltve!";
constexpr std::string_view kWrongChildBirth = "Nem megfelelő a gyermek születési dátuma!";

// Gathers the result while the rules run. Take moves it out, so it must come last and the object
// is not to be used afterwards.
class Findings {
public:
    void Fail(std::string_view line, std::initializer_list<std::string_view> fields = {}) {
        result_.lines.emplace_back(line);
        FailSilently();
        for (std::string_view field : fields) {
            // Several rules can name the same field, such as mefolykezd, so a name already listed
            // is skipped. Lines are not filtered this way and can repeat.
            if (std::find(result_.yellow.begin(), result_.yellow.end(), field) ==
                result_.yellow.end())
                result_.yellow.emplace_back(field);
        }
    }
    void FailSilently() { result_.faulty = true; }
    void Green(std::string_view field) { result_.green.emplace_back(field); }
    RecordCheckResult Take() { return std::move(result_); }

private:
    RecordCheckResult result_;
};

// Counts "0" as not filled, as the field rules for jogvisz and ujra do.
bool IsZeroOrEmpty(std::string_view code) {
    code = Trim(code);
    return code.empty() || code == "0";
}

// Tests the length only. A ten-character text that is no date still counts as given and has to be
// caught through ReadDate.
bool HasTenCharacters(std::string_view text) {
    return Trim(text).size() == 10;
}

// Rules 1 and 2: the claimant is old enough and, as a woman, not born before the limit date.
void CheckClaimantBirth(const ChildcareRecord& rec, Findings& findings) {
    const std::optional<Date> birth = ReadDate(rec.szul_dat);
    const std::optional<Date> start = ReadDate(rec.fk);
    // A missing start gives this line and the next one; a missing birth date alone gives just this
    // one. Neither colours a field.
    if (!birth || !start)
        findings.Fail("A születési év nincs kitöltve!");
    if (!start) {
        findings.Fail("A folyósítás kezedete nincs kitöltve!");
        return;
    }
    if (!birth)
        return;
    // The limit applies to women only, and a birth on the limit date itself passes.
    const Date limit = rec.kind == ChildcareKind::Csed ? Date{year{1961}, January, day{1}}
                                                       : Date{year{1954}, December, day{31}};
    // For a start on 2022.06.15 a birth up to 2006.06.15 is accepted and 2006.06.16 fails, because
    // the claimant would be under 16.
    if ((*birth < limit && rec.nem == "2") || *birth > AddYears(*start, -16))
        findings.Fail("Nem megfelelő a születési év!", {"meev"});
    else
        findings.Green("meev");
}

// Rule 3: the daily bases of mode "4" against the limits in force.
void CheckMode4Bases(const ChildcareRecord& rec, Findings& findings) {
    if (rec.jovtip != "4" || !DailyBaseFilled(rec.napalap2))
        return;
    const std::optional<Filler> b1 = DailyBaseValue(rec.napalap);
    const std::optional<Filler> b2 = DailyBaseValue(rec.napalap2);
    const std::optional<Filler> b3 = DailyBaseValue(rec.napalap3);
    const Mode4Limits& limits = rec.mode4;
    // Whether the third base is filled selects the comparisons and the message. Either way, a base
    // that takes part and cannot be read fails the rule.
    if (!DailyBaseFilled(rec.napalap3)) {
        if (!b1 || !b2 || *b1 < limits.value1 || *b2 > limits.value2)
            findings.Fail("A napi alap1 vagy a napi alap2 mező nem megfelelő!");
        return;
    }
    if (!b1 || !b2 || !b3 || *b1 < limits.value1 || *b2 < limits.value2 || *b3 == limits.value3)
        findings.Fail("A napi alap1, a napi alap2 vagy a napi alap3 mező nem megfelelő!");
}

// Rules 15 to 18: a CSED payment starts at most 28 days before the child's (expected) birth.
void CheckCsedChildDates(const ChildcareRecord& rec, Findings& findings) {
    // The text lengths choose the branch below; the parsed dates then show whether that branch can
    // be judged at all.
    const bool expectedGiven = HasTenCharacters(rec.varhszul);
    const bool birthGiven = HasTenCharacters(rec.gyeszul);
    if (!expectedGiven && !birthGiven)
        findings.Fail("A gyermek születési dátuma és a várható születési dátum nincs kitöltve!",
                      {"megyvd", "megyszuldat"});
    const std::optional<Date> start = ReadDate(rec.fk);
    const std::optional<Date> expected = ReadDate(rec.varhszul);
    const std::optional<Date> birth = ReadDate(rec.gyeszul);
    const auto tooEarly = [&](const std::optional<Date>& childDate) {
        // Dereferences both dates, so each branch must test them first. A start on 2022.06.01 fits
        // a child date of 2022.06.29, 28 days later, but not 2022.06.30.
        return DaysBetween(*start, *childDate) >= 29;
    };
    // With both dates given, it is enough that one of them keeps the 28 days, so the rule fails
    // only when both are too far off.
    if (expectedGiven && birthGiven) {
        if (!start || !expected || !birth)
            findings.Fail("A folyósítás kezdete, vagy a gyermek születési vagy várható születési "
                          "dátuma nincs kitöltve!");
        else if (tooEarly(expected) && tooEarly(birth))
            findings.Fail("A folyosítás kezdete nem lehet kisebb, mint a gyermek születési "
                          "dátuma - 28 nap!",
                          {"mefolykezd", "megyszuldat", "megyvd"});
    } else if (expectedGiven) {
        if (!start || !expected)
            findings.Fail("A folyósítás kezdete, vagy a gyermek várható születési dátuma nincs "
                          "kitöltve!");
        else if (tooEarly(expected))
            findings.Fail("A folyosítás kezdete nem lehet kisebb, mint a gyermek várható "
                          "születési dátuma - 28 nap!",
                          {"mefolykezd"});
    } else if (birthGiven) {
        if (!start || !birth)
            findings.Fail("A gyermek születési, vagy várható születési dátuma nincs kitöltve!");
        else if (tooEarly(birth))
            findings.Fail("A folyosítás kezdete nem lehet kisebb, mint a gyermek születési "
                          "dátuma - 28 nap!",
                          {"mefolykezd"});
    }
}

// Rules 26 and 27: the age of a GYED child at the quarter end and for benefit types 2 and 3.
void CheckGyedChildBirth(const ChildcareRecord& rec, Findings& findings) {
    const std::optional<Date> birth = ReadDate(rec.gyeszul);
    if (rec.statusz == "2") {
        // For a quarter ending 2023.03.31 a birth on 2021.03.31 fails, since the child has turned
        // two by then, while 2021.04.01 passes. A birth on the quarter end itself fails too. When
        // a date cannot be read the record is blocked without a line; an absent birth date gets
        // its line from the caller.
        const std::optional<Date> quarterEnd = QuarterEndDate(rec.key.ev, rec.key.negyed);
        if (!birth || !quarterEnd)
            findings.FailSilently();
        else if (*quarterEnd == *birth || AddYears(*birth, 2) <= *quarterEnd)
            findings.Fail(kWrongChildBirth, {"megyszuldat"});
    }
    // Applies whatever the status, so a birth in 2012 with status 2 can add the same line twice
    // while megyszuldat is coloured once.
    if (rec.extra == "2" || rec.extra == "3") {
        if (!birth)
            findings.FailSilently();
        else if (*birth < Date{year{2014}, January, day{1}})
            findings.Fail(kWrongChildBirth, {"megyszuldat"});
    }
}

// Rules 31 and 32: at most 168 CSED payment days, counted to the quarter end while ongoing.
void CheckCsedPaymentDays(const ChildcareRecord& rec, Findings& findings) {
    const std::optional<Date> start = ReadDate(rec.fk);
    const std::optional<Date> end =
        IsBlankDateText(rec.fv) ? QuarterEndDate(rec.key.ev, rec.key.negyed) : ReadDate(rec.fv);
    // A start on 2022.06.15 with no end counts 16 days to a quarter end of 2022.06.30. Unreadable
    // dates give 0, which keeps both tests below quiet.
    const int days = start && end ? PaymentDays(*start, *end) : 0;
    if (rec.statusz == "2" && days >= kCsedMaximumDays)
        findings.Fail("A folyósított napok száma nagyobb, mint 168!", {"mefolyveg"});
    if (rec.statusz == "1" && days > kCsedMaximumDays)
        findings.Fail("A folyósított napok száma nem kisebb, mint 168!", {"mefolyveg"});
}

} // namespace

bool SexFieldEnabled(ChildcareKind kind, int reportYear) {
    return !(kind == ChildcareKind::Csed && reportYear < 2009);
}

RecordCheckResult CheckChildcareRecord(const ChildcareRecord& rec) {
    Findings findings;
    const bool csed = rec.kind == ChildcareKind::Csed;
    const bool gyed = !csed;
    const bool before2009 = rec.key.ev < 2009;
    const std::string& start = rec.fk; // "yyyy.mm.dd" texts compare as their dates do

    CheckClaimantBirth(rec, findings);
    CheckMode4Bases(rec, findings);
    if (gyed && Trim(rec.gytaj).size() != 9)
        findings.Fail(kNoChildTaj, {"megytaj"});
    // The amount rules tied to before2009 are skipped for later report years, where these fields
    // may stay zero.
    if (before2009 && QuarterAmountWrong(rec))
        findings.Fail("Rossz a tárgynegyedéves összeg!", {"ebno"});
    if (Trim(rec.statusz).empty())
        findings.Fail("A státusz nincs kitöltve!", {"estatus"});
    if (!rec.bizt_jogv_tip)
        findings.Fail("A biztosítási jogviszony nincs kitöltve!", {"cbjogvtip"});
    // Compared as text. An empty start sorts before any date, so neither this rule nor the next
    // fires for it.
    if (rec.bizt_jogv_tip == 4 && start > "2011.12.31")
        findings.Fail("A biztosítási jogviszony értéke nem lehet \"4\"-es (Segítő családtag) "
                      "2011. december 31. után!",
                      {"cbjogvtip"});
    if (rec.bizt_jogv_tip == 5 && start > "2012.12.31")
        findings.Fail("A biztosítási jogviszony értéke nem lehet \"5\"-ös 2012. december 31. után!",
                      {"cbjogvtip"});
    // A field the form disables can never be filled.
    if (Trim(rec.nem).empty() && SexFieldEnabled(rec.kind, rec.key.ev))
        findings.Fail("A \"NEM\" nincs kitöltve", {"cbnem"});
    // Here an empty start does count as earlier, so a CSED record with "1" and no start gets this
    // line besides the one for the missing start.
    if (csed && rec.nem == "1" && start < "2012.01.01")
        findings.Fail("A \"NEM\" mező 2012.01.01-től veheti csak fel az \"1\"-es értéket",
                      {"cbnem"});
    if (IsZeroOrEmpty(rec.jogvisz))
        findings.Fail("Egyéb jogviszony nincs kitöltve!", {"ejogvszam"});
    if (!HasTenCharacters(rec.fk))
        findings.Fail("A folyósítás kezdete nincs kitöltve!", {"mefolykezd"});
    // Status 2 may lack an end; the CSED day count then runs to the quarter end.
    if (!HasTenCharacters(rec.fv) && rec.statusz != "2")
        findings.Fail("A folyósítás vége nincs kitöltve!", {"mefolyveg"});
    if (csed)
        CheckCsedChildDates(rec, findings);
    if (gyed && !HasTenCharacters(rec.gyeszul))
        findings.Fail("A gyermek születési dátuma nincs kitöltve!", {"megyszuldat"});
    if (IsZeroOrEmpty(rec.ujra))
        findings.Fail("Újraindítás nincs kitöltve!", {"eujra"});
    if (IsZeroOrEmpty(rec.jovtip))
        findings.Fail("Ellátás típusa nincs kitöltve!", {"etip"});
    // A base that cannot be read counts as missing: it could not be reported in its fixed width.
    if (DailyBaseValue(rec.napalap).value_or(0) == 0)
        findings.Fail("Ellátás napi alapja nincs kitöltve!", {"enapi"});
    // An empty number has already failed the length test above, so its line appears twice and the
    // field is coloured once.
    if (gyed && Trim(rec.gytaj).empty())
        findings.Fail(kNoChildTaj, {"megytaj"});
    // Taking four characters from position 0 is valid on a shorter text too. An empty start sorts
    // below "2008" and fails here as well.
    if (gyed && !rec.vissza && start.substr(0, 4) < "2008")
        findings.Fail("A folyósítás kezdete nem lehet kisebb, mint 2008!", {"mefolykezd"});
    // The general start rule has already reported the missing date; this one also colours
    // megyszuldat.
    if (csed && rec.vissza && !HasTenCharacters(rec.fk))
        findings.Fail("A folyósítás kezdete nincs kitöltve", {"mefolykezd", "megyszuldat"});
    if (gyed)
        CheckGyedChildBirth(rec, findings);
    if (rec.teljossz == 0 && rec.statusz == "1" && before2009)
        findings.Fail("A \"BRUTTÓ ÖSSZEG TELJES IDŐRE\" kitöltése kötelező!", {"ebio"});
    if (rec.vissza && rec.visszaossz == 0)
        findings.Fail("A \"VISSZAMENŐLEGES ÖSSZEG\" kitöltése kötelező!", {"evto"});
    // A payment that ends in another year is exempt: for report year 2008 an end of "2009.01.15"
    // needs no quarter amount. An empty end, or one whose first four characters are not digits,
    // gives no exemption. Records opened for modification skip the rule.
    if (rec.mode == EntryMode::New && rec.osszeg == 0 && before2009) {
        const std::string endYear = rec.fv.substr(0, 4);
        const bool endsInAnotherYear =
            endYear.size() == 4 && endYear.find_first_not_of("0123456789") == std::string::npos &&
            endYear != std::to_string(rec.key.ev);
        if (!endsInAnotherYear)
            findings.Fail("A \"BRUTTÓ ÖSSZEG NEGYEDÉVRE\" kitöltése kötelező!", {"ebno"});
    }
    if (csed)
        CheckCsedPaymentDays(rec, findings);
    return findings.Take();
}

// Works on its own copy, so the caller's record stays as it was.
ChildcareRecord AsOpenedForModification(ChildcareRecord stored) {
    stored.mode = EntryMode::Modification;
    // The count is derived from the dates again and replaces the stored one, becoming 0 when
    // either date cannot be read.
    stored.napok = StoredPaymentDays(stored);
    stored.mode4 = {};
    return stored;
}

} // namespace dornave::domain::childcare
