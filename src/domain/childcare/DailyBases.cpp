/*
 * Converts, fills in and checks the three daily bases of a childcare case. Texts are turned into
 * whole fillér for comparison and back into nine characters for display, and the yearly limits
 * come from the minimum wage. Mode4LimitsFor only returns its limits; the checks of the second and
 * third base read them from rec.mode4, so the caller must have stored them there first. The record
 * itself is never changed here.
 */
#include "domain/childcare/DailyBases.h"

#include "domain/childcare/CaseDates.h"

#include <algorithm>

namespace dornave::domain::childcare {

namespace {

constexpr Filler kNoticeAbove = 30000000; // 300000 Ft
constexpr Filler kNoticeBelow = 10000;    // 100 Ft

std::string Replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

bool IsGyed(const ChildcareRecord& rec) {
    return rec.kind == ChildcareKind::Gyed;
}

// The 300000 / 100 notices of a daily-base field; `label` is "" or " (2)", " (3)".
void AddSizeNotices(Filler base, std::string_view label, CheckVerdict& verdict) {
    const std::string field = std::string("Az ellátás napi alapja") + std::string(label);
    // Both bounds are strict, so exactly 300000,00 or 100,00 gives no notice. A notice adds a
    // message and leaves the verdict as it was.
    if (base > kNoticeAbove)
        verdict.messages.push_back(field + " nagyobb, mint 300000!");
    if (base < kNoticeBelow)
        verdict.messages.push_back(field + " kisebb, mint 100!");
}

void Refuse(CheckVerdict& verdict, std::string message) {
    verdict.verdict = Verdict::Refused;
    verdict.messages.push_back(std::move(message));
}

} // namespace

std::string DailyBaseText(Filler value) {
    // An amount that FormatDailyBase cannot put into the form is shown as the zero base.
    return ShownDailyBase(FormatDailyBase(value).value_or(kZeroDailyBase));
}

std::string StoredDailyBase(std::string_view shown) {
    return Replaced(shown, ',', '.');
}

std::string ShownDailyBase(std::string_view stored) {
    return Replaced(stored, '.', ',');
}

std::optional<Filler> DailyBaseValue(std::string_view text) {
    if (Trim(text).empty())
        return 0;
    return ParseDailyBase(text);
}

bool DailyBaseFilled(std::string_view text) {
    // Malformed text yields nothing, which differs from 0, so it counts as filled and the checks
    // do not skip it.
    return DailyBaseValue(text) != Filler{0};
}

Mode4Limits Mode4LimitsFor(int startYear, int endYear, Mode4Limits inForce) {
    Mode4Limits limits = inForce;
    int k = 1;
    const int lastYear = std::max(startYear, std::min(endYear, kLastTableYear));
    for (int y = startYear; y <= lastYear; ++y, ++k) {
        const Filler value = DoubleDailyValue(y).RoundedToFiller();
        // Up to 2012 the first three years of payment set one limit each: 2011 to 2012 gives
        // 5200,00 and 6200,00 and leaves value3 as it was in force.
        if (y <= 2012) {
            if (k == 1)
                limits.value1 = value;
            else if (k == 2)
                limits.value2 = value;
            else if (k == 3)
                limits.value3 = value;
        } else {
            // From 2013 each year replaces all three limits, so the last year decides: 2011 to
            // 2013 ends with 6533,33, 0 and 0.
            limits = Mode4Limits{value, 0, 0};
        }
    }
    return limits;
}

std::optional<std::string_view> CalculationModeRefusal(const ChildcareRecord& rec) {
    constexpr std::string_view kRefused = "Nem megengedett érték!";
    const std::string& mode = rec.jovtip;
    const std::string& start = rec.fk; // "yyyy.mm.dd" texts compare as their dates do
    const int year = rec.key.ev;
    const bool gyed = IsGyed(rec);
    // A blank start sorts before every dated text, so it also meets the "earlier than" conditions
    // in this function.
    if (mode == "3" && rec.statusz == "2" && start <= "2012.01.01" && year == 2012 && gyed)
        return kRefused;
    if (mode == "6" && (rec.extra == "1" || rec.extra == "2") && gyed)
        return kRefused;
    if (mode == "5" && start > "2015.06.01" && start < "2018.01.01" && gyed)
        return kRefused;
    if (mode != "6" && rec.extra == "3")
        return "Nem megengedett érték!Csak 6 lehet!";
    // Text comparison orders the codes as numbers only because they are single digits.
    if (mode > "4" && rec.extra == "4")
        return kRefused;
    if (mode == "3" && start < "2013.01.01" && year == 2013 && gyed)
        return kRefused;
    if (mode == "5" && start >= "2015.01.01" && year == 2015 && !gyed)
        return kRefused;
    return std::nullopt;
}

std::optional<DailyBases> FillMode3DailyBases(const ChildcareRecord& rec) {
    const std::optional<Date> start = ReadDate(rec.fk);
    if (!start)
        return std::nullopt;
    const std::optional<Date> childBirth = ReadDate(rec.gyeszul);
    DailyBases bases{rec.napalap, rec.napalap2, rec.napalap3};
    int k = 1;
    const int startYear = static_cast<int>(start->year());
    for (int y = startYear; y <= std::max(startYear, kLastTableYear); ++y, ++k) {
        bool doubled = true;
        if (y >= 2010 && IsGyed(rec)) {
            if (!childBirth)
                return std::nullopt;
            // For 2014 the double value is 6766,67 and the single one, for a child born from 1 May
            // 2010, is 3383,33.
            doubled = BornBeforeMay2010(*childBirth);
        }
        const Exact value = doubled ? DoubleDailyValue(y) : SingleDailyValue(y);
        const std::string text = DailyBaseText(value.RoundedToFiller());
        if (y <= 2012) {
            std::string* const target[] = {&bases.napalap, &bases.napalap2, &bases.napalap3};
            if (k <= 3)
                *target[k - 1] = text;
            continue;
        }
        // After 2012 only the start year writes the first base. In each such year a filled second
        // or third base takes over the text of the first, while a zero one stays zero.
        if (k == 1)
            bases.napalap = text;
        if (DailyBaseFilled(bases.napalap2))
            bases.napalap2 = bases.napalap;
        if (DailyBaseFilled(bases.napalap3))
            bases.napalap3 = bases.napalap;
    }
    if (!IsBlankDateText(rec.fv)) {
        const std::optional<Date> end = ReadDate(rec.fv);
        // An end within the start year leaves no later year for the other two bases; an unreadable
        // end is treated alike, and a blank one keeps them.
        if (!end || end->year() == start->year())
            bases.napalap2 = bases.napalap3 = kZeroDailyBase;
    }
    return bases;
}

std::optional<FixedBase> FixedBaseOf(const ChildcareRecord& rec) {
    if (rec.jovtip == "8" && rec.extra == "2")
        return FixedBase::Mode8Type2;
    if (rec.jovtip == "6" && rec.extra == "3" && IsGyed(rec))
        return FixedBase::Mode6Type3;
    return std::nullopt;
}

std::optional<CheckVerdict> CheckFirstDailyBase(const ChildcareRecord& rec) {
    // Malformed text counts as 0 and draws the notice for less than 100 unless a refusal comes
    // first.
    const Filler base = DailyBaseValue(rec.napalap).value_or(0);
    CheckVerdict verdict;
    if (IsGyed(rec) && rec.jovtip == "3" && base > 490000 && rec.fk < "2015.01.01") {
        Refuse(verdict, "A mező értéke nem lehet nagyobb, mint 4900 ");
        return verdict;
    }
    if (rec.jovtip == "4") {
        const std::optional<Date> start = ReadDate(rec.fk);
        if (!start)
            return std::nullopt;
        const int y = static_cast<int>(start->year());
        if (IsGyed(rec)) {
            Exact limit;
            if (y >= 2003 && y <= 2009) {
                limit = DoubleDailyValue(y);
            } else if (y >= 2010 && y <= 2014) {
                const std::optional<Date> childBirth = ReadDate(rec.gyeszul);
                if (!childBirth)
                    return std::nullopt;
                limit = BornBeforeMay2010(*childBirth) ? DoubleDailyValue(y) : SingleDailyValue(y);
            } else if (y >= 2015) {
                limit = *start < cutoff::kDoubleMode4LimitFrom ? SingleDailyValue(y)
                                                               : DoubleDailyValue(y);
            }
            // The rounded limit itself is allowed: against the single value of 2014, 3383,33
            // passes and 3383,34 is refused.
            if (base > limit.RoundedToFiller()) {
                Refuse(verdict, "A mező értéke a folyósítás kezdetekor érvényes minimálbér "
                                "harmincad része, vagy annál kisebb lehet");
                return verdict;
            }
        } else if (Exact::Fillers(base) >= DoubleDailyValue(y)) {
            // CSED compares with the unrounded double value and refuses equality too: for a start
            // in 2015, 7000,00 is refused and 6999,99 passes.
            Refuse(verdict, "Nem megengedett érték!");
            return verdict;
        }
    }
    AddSizeNotices(base, "", verdict);
    return verdict;
}

CheckVerdict CheckSecondDailyBase(const ChildcareRecord& rec) {
    CheckVerdict verdict;
    if (!DailyBaseFilled(rec.napalap2))
        return verdict;
    const Filler base = DailyBaseValue(rec.napalap2).value_or(0);
    // Once a year after 2012 has set the limits, value2 is 0 and any base above zero is refused
    // here.
    if (rec.jovtip == "4" && base > rec.mode4.value2)
        Refuse(verdict, "A mező értéke nem megfelelő");
    // There is no return between the tests, so one base can collect both refusals and a size
    // notice.
    if (DailyBaseValue(rec.napalap).value_or(0) >= base)
        Refuse(verdict, "A mező értéke nem lehet kisebb, vagy egyenlő, mint a napi alap (1) mezőé");
    AddSizeNotices(base, " (2)", verdict);
    return verdict;
}

CheckVerdict CheckThirdDailyBase(const ChildcareRecord& rec) {
    CheckVerdict verdict;
    if (!DailyBaseFilled(rec.napalap3))
        return verdict;
    const Filler base = DailyBaseValue(rec.napalap3).value_or(0);
    // The third base is measured against the first one, not the second.
    if (DailyBaseValue(rec.napalap).value_or(0) >= base)
        Refuse(verdict, "A mező értéke nem lehet kisebb, vagy egyenlő, mint a napi alap (1) mezőé");
    const Filler limit = rec.mode4.value3;
    // Report year 2010 refuses the limit itself as well: with value3 at 4900,00, a base of 4900,00
    // fails and 4899,99 passes this test.
    if (rec.jovtip == "4" && (base > limit || (rec.key.ev == 2010 && base >= limit)))
        Refuse(verdict, "A mező értéke nem megfelelő");
    AddSizeNotices(base, " (3)", verdict);
    return verdict;
}

} // namespace dornave::domain::childcare
