/*
 * Decides whether an incapacity record can be stored and collects the lines that explain why not.
 * The record is read once into a set of facts, and a table of small tests runs over them from top
 * to bottom without stopping at the first failure, so one record can gather several lines. A test
 * can also fail silently when a value it needs cannot be read: the record is then not storable,
 * yet that test adds no line. The tests neither change the record nor depend on each other; their
 * order only sets the order of the lines.
 */
#include "domain/incapacity/IncapacityCheck.h"

#include "domain/common/Digits.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace dornave::domain {

namespace {

using namespace std::chrono_literals;

enum class Verdict { Pass, Broken, Unreadable };

Verdict BrokenIf(bool broken) {
    return broken ? Verdict::Broken : Verdict::Pass;
}

// True for an empty text as well as for one made of spaces, since neither holds another character.
bool Blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Insists on four characters, so that a half-typed year such as "98" is not taken for the year 98.
std::optional<std::int64_t> FourDigitYear(std::string_view text) {
    return text.size() == 4 ? ParseDigits(text) : std::nullopt;
}

// What several rules read: the record and its derived values.
struct Facts {
    // A reference, not a copy: the record must outlive the facts built from it.
    const IncapacityRecord& r;
    std::optional<Date> startDate;
    // Year first and zero-padded, so comparing two such texts gives the order of the dates.
    std::string start; // "yyyy.mm.dd", or the empty field's text when unreadable
    std::optional<Filler> base;
    std::optional<int> calendarDays;
    std::optional<int> distributableDays;

    // False for every list while the category is empty, so the rules tied to categories do not
    // fire on it; a rule of its own reports the missing category.
    bool CategoryIn(std::initializer_list<int> codes) const {
        return r.ker_kat && std::find(codes.begin(), codes.end(), *r.ker_kat) != codes.end();
    }
    // An empty type equals no code, so it passes the rules against single types and is caught by
    // the rule that requires one.
    bool Type(int code) const { return r.bizt_jogv_tip == code; }
    std::string_view StartYear() const { return std::string_view(start).substr(0, 4); }
    // Treats an unfilled count as 0. The rule for activity 3 reads the field itself, because it
    // has to tell empty from 0.
    int PassiveDays() const { return r.passz_nap.value_or(0); }
};

struct Rule {
    Verdict (*test)(const Facts&);
    std::string_view message;
    // Field to mark together with the line; left empty by rules that mark none.
    std::string_view yellowField = {};
};

// Lines come out in table order, so a new rule goes where its line should appear. The lambdas
// capture nothing, which lets them be held as plain function pointers; whatever a test needs from
// the record has to come through Facts.
const Rule kRules[] = {
    // A year that cannot be read fails the record without a line; other rules name empty fields.
    {[](const Facts& f) {
         const auto startYear = FourDigitYear(f.StartYear());
         const auto birthYear = FourDigitYear(f.r.szul_ev);
         if (!startYear || !birthYear)
             return Verdict::Unreadable;
         // Only the years count, not the months. For a start in 2016, type 2 accepts the birth
         // year 2002 and rejects 2003; the other types accept 2000 and reject 2001.
         const int minimumAge = f.Type(2) ? 14 : 16;
         return BrokenIf(*birthYear > *startYear - minimumAge);
     },
     "AZ IGÉNYLŐ A FOLYÓSÍTÁS KEZDETÉNEK ÉVÉBEN NEM LEHET FIATALABB, MINT 16, "
     "TANULÓSZERZŐDÉSES TANULÓ ESETÉN 14 ÉVES!"},
    // Compared as texts: a blank birth year sorts before 1932 too.
    {[](const Facts& f) { return BrokenIf(f.r.szul_ev + ".01.01" < "1932.01.01"); },
     "AZ IGÉNYLŐ 1932 ELŐTT SZÜLETETT!"},
    {[](const Facts& f) { return BrokenIf(Blank(f.r.taj)); }, "A TAJ NINCS KITÖLTVE!"},
    {[](const Facts& f) { return BrokenIf(f.start < "2011.05.01" && f.r.tap_jel == 9); },
     "TÁPPÉNZ JELLEGE 9-ES KÓD, CSAK 2011.05.01 UTÁN VÁLASZTHATÓ!"},
    {[](const Facts& f) { return BrokenIf(Blank(f.r.szul_ev)); }, "A SZÜLETÉSI ÉV NINCS KITÖLTVE"},
    {[](const Facts& f) { return BrokenIf(!f.r.nem); }, "A NEM MEZŐ NEM LETT KIVÁLASZTVA"},
    {[](const Facts& f) { return BrokenIf((f.Type(5) || f.Type(6)) && f.r.key.ev == 2016); },
     "A JOGVISZONY TÍPUSA NEM MEGENGEDETT!"},
    {[](const Facts& f) { return BrokenIf(!f.r.bizt_jogv_tip); },
     "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LETT KIVÁLASZTVA"},
    {[](const Facts& f) { return BrokenIf(f.Type(7)); },
     "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LEHET \"7\"-ES!", "bizt_jogv_tip"},
    {[](const Facts& f) { return BrokenIf(f.Type(5) && f.start > "2011.12.31"); },
     "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LEHET \"5\"-ÖS!", "bizt_jogv_tip"},
    {[](const Facts& f) { return BrokenIf(f.Type(6) && f.start > "2012.12.31"); },
     "A BITOSÍTÁSI JOGVISZONY TÍPUSA NEM LEHET \"6\"-OS!", "bizt_jogv_tip"},
    {[](const Facts& f) { return BrokenIf(!f.r.ker_kat); },
     "KERESŐKÉPTELENSÉGI KATEGÓRIA NEM LETT VÁLASZTVA"},
    {[](const Facts& f) { return BrokenIf(!f.startDate); },
     "A KERESŐKÉPTELENSÉG KEZDETE NINCS KITÖLTVE"},
    {[](const Facts& f) { return BrokenIf(!ReadDate(f.r.ker_veg)); },
     "A KERESŐKÉPTELENSÉG VÉGE NINCS KITÖLTVE"},
    {[](const Facts& f) {
         return BrokenIf(f.CategoryIn({4, 5, 6}) && Blank(f.r.feor_kod));
     },
     "A FEOR KITÖLTÉSE A VÁLASZTOTT KATEGÓRIÁBAN KÖTELEZŐ"},
    {[](const Facts& f) {
         // Only a count entered as 0 breaks this; an empty one does not compare equal to 0.
         return BrokenIf(f.CategoryIn({1, 3}) && f.r.betegszab == 0);
     },
     "A BETEGSZABADSÁG NEM LEHET 0"},
    {[](const Facts& f) {
         // In categories 1 and 3 the zero sick leave has already given a line above, so this adds
         // a second one; in category 2 it is the only one of the two that can fire.
         return BrokenIf(f.CategoryIn({1, 2, 3}) && f.r.betegszab == 0 && f.distributableDays &&
                         *f.distributableDays < 0);
     },
     "HIBA AZ ELOSZTHATÓ NAPOKNÁL"},
    {[](const Facts& f) {
         // From here to the gross amount the rules leave category 1 out: only categories 2 to 6
         // must have activity, character, benefit type, other relationship, daily base and gross
         // amount filled in.
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && !f.r.akt_passz);
     },
     "AKTÍV/PASSZÍV JOGÚ MEZŐ KITÖLTÉSE EBBEN AZ ESETBEN KÖTELEZŐ"},
    {[](const Facts& f) {
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && !f.r.tap_jel);
     },
     "A TÁPPÉNZ JELLEGE MEZŐ KITÖLTÉSE EBBEN AZ ESETBEN KÖTELEZŐ"},
    {[](const Facts& f) {
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && Blank(f.r.ell_tip));
     },
     "AZ ELLÁTÁS TÍPUSA NEM LEHET ÜRES"},
    {[](const Facts& f) {
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && Blank(f.r.egyeb_jogv));
     },
     "EGYÉB JOGVISZONY NINCS KITÖLTVE"},
    // An empty daily base or gross amount is as unfilled as a zero one.
    {[](const Facts& f) {
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && f.base.value_or(0) == 0);
     },
     "A TÁPPÉNZ ALAPJA MEZŐ NINCS KITÖLTVE"},
    {[](const Facts& f) {
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && f.r.tp_osszeg.value_or(0) == 0);
     },
     "A TÁPPÉNZ BRUTTÓ ÖSSZEGE NINCS MEGADVA"},
    {[](const Facts& f) { return BrokenIf(f.r.akt_passz == 3 && !f.r.passz_nap); },
     "PASSZÍV NAPOK SZÁMA MEZŐ NINCS KITÖLTVE"},
    {[](const Facts& f) {
         // Character 5 needs both the child's TAJ and a readable date of birth; either one missing
         // breaks the rule.
         return BrokenIf(f.CategoryIn({2, 3, 4, 5, 6}) && f.r.tap_jel == 5 &&
                         (Blank(f.r.gy_taj) || !ReadDate(f.r.gy_szul_dat)));
     },
     "A GYERMEK TAJSZÁMA ÉS SZÜLETÉSI ADATA NINCS MEGADVA"},
    {[](const Facts& f) {
         // An unreadable start already has its line from an earlier rule, so no second one is
         // added here.
         if (!f.startDate)
             return Verdict::Unreadable;
         return BrokenIf(f.PassiveDays() > 90 && *f.startDate > 2004y / 3 / 31 &&
                         f.CategoryIn({1, 2, 3}));
     },
     "2004.03.31-NÉL NAGYOBB A KERESŐKÉPTELENSÉG KEZDETE"},
    {[](const Facts& f) {
         // Compared only when both numbers are known: 8 distributable days against 10 accident
         // days break the rule, an empty accident count does not.
         return BrokenIf(f.CategoryIn({4, 5, 6}) && f.distributableDays && f.r.baleseti &&
                         *f.distributableDays < *f.r.baleseti);
     },
     "HIBA AZ ELOSZTHATÓ NAPOKNÁL"},
    {[](const Facts& f) {
         const auto& r = f.r;
         int days = 0; // an unreadable count leaves the sum at 0, which the passive days reach
         if (r.betegszab && r.hatvan && r.hetven && r.korhazi && r.baleseti)
             days = *r.betegszab + *r.hatvan + *r.hetven + *r.korhazi + *r.baleseti;
         return BrokenIf(f.PassiveDays() >= days);
     },
     "A PASSZÍV NAPOK SZÁMA > BETEGSZAB.+60+70+KÓRHÁZI+BALESETI"},
    {[](const Facts& f) { return BrokenIf(f.Type(17) && f.r.ker_kat == 2); },
     "HA A JOGVISZONY TÍPUSA 17, AKKOR A KERESŐKÉPTELENSÉGI KATEGÓRIA NEM LEHET 2"},
    {[](const Facts& f) {
         const auto& r = f.r;
         // Applies in every category. One empty count is enough to fail the record silently, since
         // the sum would be incomplete; a sum of 366 still passes and 367 does not.
         if (!r.hatvan || !r.hetven || !r.korhazi)
             return Verdict::Unreadable;
         return BrokenIf(*r.hatvan + *r.hetven + *r.korhazi > 366);
     },
     "366 NAPNÁL TÖBB A 60+70+KÓRHÁZI NAPOK SZÁMA"},
    {[](const Facts& f) {
         const auto& r = f.r;
         // All three counts must be entered as 0 to give this line. If one is empty, the record
         // has already failed in the rule above.
         return BrokenIf(f.CategoryIn({2, 3}) && r.hatvan == 0 && r.hetven == 0 && r.korhazi == 0);
     },
     "A 50,60,KÓRHÁZI NAPOK ÉRTÉKE 0"},
    {[](const Facts& f) {
         // This limit holds for every category, while the next rule is stricter for category 2:
         // there 400 days break only the next one, and 800 days break both and give two lines.
         if (!f.calendarDays)
             return Verdict::Unreadable;
         return BrokenIf(*f.calendarDays > 732);
     },
     "KERESŐKÉPTELENSÉG KEZDETE ÉS VÉGE KÖZÖTT TÖBB MINT 732 NAP TELT EL"},
    {[](const Facts& f) {
         if (!f.calendarDays)
             return Verdict::Unreadable;
         return BrokenIf(f.r.ker_kat == 2 && *f.calendarDays > 365);
     },
     "KERESŐKÉPTELENSÉG KEZDETE ÉS VÉGE KÖZÖTT TÖBB MINT 365 NAP TELT EL"},
    {[](const Facts& f) {
         const bool examined = f.Type(4) && (f.StartYear() == "2009" || f.StartYear() == "2010");
         // An empty base also differs from the required amount and breaks the rule. The amount is
         // in fillér, so 142500 is 1 425 Ft.
         return BrokenIf(examined && f.base != Filler{142500});
     },
     "A TÁPPÉNZ NAPTÁRI NAPI ALAPJA NEM 1 425 FT!"},
};

} // namespace

IncapacityCheckResult CheckIncapacityRecord(const IncapacityRecord& record) {
    const std::optional<Date> start = ReadDate(record.ker_kezd);
    // The start is read once and kept both as a date and as text, so rules comparing either form
    // see the same day.
    const Facts facts{record,
                      start,
                      DateText(start),
                      ParseDailyBase(record.tap_alap),
                      CalendarDays(record),
                      DistributableDays(record)};
    IncapacityCheckResult result;
    for (const Rule& rule : kRules) {
        const Verdict verdict = rule.test(facts);
        if (verdict == Verdict::Pass)
            continue;
        // Set before the Unreadable case is skipped, so that a silent failure blocks storing as
        // well.
        result.storable = false;
        if (verdict == Verdict::Unreadable)
            continue;
        result.lines.emplace_back(rule.message);
        if (!rule.yellowField.empty())
            result.yellowFields.emplace_back(rule.yellowField);
    }
    return result;
}

} // namespace dornave::domain
