/*
 * Applies the rules of the incapacity entry form when a field is left. LeaveIncapacityField copies
 * the form into an Exit and hands it to the rule of that field, which may change the copy, clear
 * or enable dependent fields, add messages and finally accept or refuse. The form passed in stays
 * as it was, and a refused outcome still carries the changes and messages made so far. The rules
 * share the record's day counts, the enabled flags and the remaining days in enap, which
 * RecomputedDistributableDays derives. ChooseCategory and LoadedForm prepare the form outside a
 * field exit.
 */
#include "domain/incapacity/EntryFieldRules.h"

#include "domain/common/Digits.h"
#include "domain/common/Period.h"
#include "domain/common/Taj.h"
#include "domain/incapacity/ExpectedSickPay.h"

#include <algorithm>
#include <initializer_list>

namespace dornave::domain {

namespace {

using namespace std::chrono;

const char* const kRequired = "A mező kitöltése kötelező";
const char* const kNotAllowed = "Nem megengedett érték!";
const char* const kDateError = "Dátumhiba!";

// Rules that compare dates as their "yyyy.mm.dd" texts; the empty field sorts first.
constexpr std::string_view kLastOldBenefitTypes = "2014.12.31";
constexpr std::string_view kFirstEndangeredPregnancy = "2011.05.01";
// An empty start field sorts below all three limits, so it falls under the old benefit types and
// never counts as later than this day.
constexpr std::string_view kPassiveRightFrom = "1900.06.30";

constexpr Date kWarnStartBefore = 2020y / January / 1;
constexpr Date kEarliestEnd = 2022y / January / 1;
constexpr int kMostSickLeaveDaysInAYear = 15;
constexpr int kMostSickLeaveDaysAcrossYears = 30;

constexpr Filler kMostUsualDailyBase = 30'000'000; // 300 000 forints
constexpr Filler kLeastUsualDailyBase = 10'000;    // 100 forints

// One rule at work: the form it changes and the outcome it builds.
class Exit {
public:
    // Copies the form, so the rules below never touch the caller's. accept and refuse move the
    // outcome out, after which the object must not be read again; a rule therefore ends with one
    // of them.
    Exit(const IncapacityForm& form, Date today) : out_{form, {}, false}, today_(today) {}

    IncapacityRecord& r() { return out_.form.record; }
    IncapacityForm::Enabled& enabled() { return out_.form.enabled; }
    IncapacityForm& form() { return out_.form; }
    Date today() const { return today_; }

    // False while no category is chosen, so tests for a required value do not fire then.
    bool categoryIn(std::initializer_list<int> codes) {
        return r().ker_kat && std::find(codes.begin(), codes.end(), *r().ker_kat) != codes.end();
    }
    std::optional<Date> start() { return ReadDate(r().ker_kezd); }
    std::optional<Date> end() { return ReadDate(r().ker_veg); }
    int calendarDays() { return CalendarDays(r()).value_or(0); }
    std::optional<Date> quarterEnd() { return QuarterEndDate(r().key.ev, r().key.negyed); }

    void inform(std::string message) { out_.messages.push_back(std::move(message)); }
    IncapacityFieldExit accept() { return std::move(out_); }
    IncapacityFieldExit refuse(std::string message = {}) {
        if (!message.empty())
            inform(std::move(message));
        out_.refused = true;
        return std::move(out_);
    }
    IncapacityFieldExit acceptIf(bool accepted) { return accepted ? accept() : refuse(); }

    // The day counts against the calendar days; false leaves the distributable days as they are.
    bool recomputeDistributableDays() {
        const std::optional<int> days = RecomputedDistributableDays(r());
        if (!days)
            return false;
        out_.form.enap = *days;
        return true;
    }

    void zeroIfEmpty(std::optional<int>& count) {
        if (!count)
            count = 0;
    }

private:
    IncapacityFieldExit out_;
    Date today_;
};

int Days(const std::optional<int>& count) {
    return count.value_or(0);
}

// Which sick-pay character each category allows (before the exceptions for women, men and dates).
bool AllowedInCategory(int character, int category) {
    switch (character) {
    case 1:
        return category == 4 || category == 5;
    case 2:
        return category == 6;
    case 3:
    case 4:
    case 8:
        return category == 2 || category == 3;
    default:
        return category == 2;
    }
}

// A date field that must hold a date: an impossible one is refused with kDateError, an empty or
// half-typed one without a message.
std::optional<IncapacityFieldExit> RefusedDate(Exit& exit, const std::string& text) {
    switch (StateOf(text)) {
    case DateState::Invalid:
        // Moves the outcome out of the caller's Exit, so the caller must return the result at
        // once.
        return exit.refuse(kDateError);
    case DateState::Valid:
        return std::nullopt;
    default:
        return exit.refuse();
    }
}

// Clearing on every other character keeps a child's TAJ and birth date from staying in a record
// whose child fields are disabled.
void EnableChildFields(Exit& exit) {
    const bool child = exit.r().tap_jel == 5;
    exit.enabled().child = child;
    if (!child) {
        exit.r().gy_taj.clear();
        exit.r().gy_szul_dat = kEmptyDateText;
    }
}

void EnablePassiveDays(Exit& exit) {
    const bool passive = exit.r().akt_passz == 3;
    exit.enabled().passz_nap = passive;
    if (!passive)
        exit.r().passz_nap.reset();
}

// The fields the relationship type and the category enable, set when either list is left (or a
// record is loaded, which keeps the values).
enum class Left { Type, Category, Loaded };
void ApplyEnabling(Exit& exit, Left left) {
    IncapacityRecord& r = exit.r();
    IncapacityForm::Enabled& on = exit.enabled();
    const bool reset = left != Left::Loaded;
    const auto type = r.bizt_jogv_tip;
    const bool sickLeaveType = type && (*type == 1 || *type == 2 || *type == 9 || *type == 16 ||
                                        *type == 17 || *type == 18);
    on.betegszab = exit.categoryIn({1, 3}) && sickLeaveType;
    // The count is cleared only when the category is left; leaving the relationship type just
    // disables the field.
    if (!on.betegszab && left == Left::Category)
        r.betegszab = 0;

    on.sickPayDays = exit.categoryIn({2, 3});
    if (!on.sickPayDays && reset)
        r.hatvan = r.hetven = r.korhazi = 0;
    on.szamf_ossz = exit.categoryIn({1, 3});
    if (!on.szamf_ossz && reset)
        r.szamf_ossz = 0;

    on.baleseti = exit.categoryIn({4, 5, 6});
    // In the accident categories 4 to 6 the accident count takes over the distributable days,
    // provided the end date can be read; without it the count stays as it is. Loading a record
    // skips both branches, so its stored count survives.
    if (reset && !on.baleseti)
        r.baleseti = 0;
    else if (reset && exit.end())
        r.baleseti = exit.form().enap;

    if (left == Left::Category)
        r.feor_kod.clear();
    on.feor_kod = on.baleseti;

    // Loading sets these two from the record; otherwise EnableChildFields and EnablePassiveDays
    // set them when their own lists are left.
    if (left == Left::Loaded) {
        on.child = r.tap_jel == 5;
        on.passz_nap = r.akt_passz == 3;
    }
}

IncapacityFieldExit LeaveRelationshipType(Exit exit) {
    const auto type = exit.r().bizt_jogv_tip;
    if (!type)
        return exit.refuse(kRequired);
    if ((type == 5 || type == 6) && exit.r().key.ev == 2016)
        return exit.refuse("Ez az érték nem választható 2016-ban");
    ApplyEnabling(exit, Left::Type);
    return exit.accept();
}

IncapacityFieldExit LeaveCategory(Exit exit) {
    const auto category = exit.r().ker_kat;
    if (!category)
        return exit.refuse(kRequired);
    // A type not chosen yet becomes 0, which matches none of the barred pairs.
    const int type = exit.r().bizt_jogv_tip.value_or(0);
    const int c = *category;
    // Types 3 to 8 bar categories 1 and 3, type 17 bars 2 and 3, and types 4 and 8 bar 2 as well:
    // with type 4, categories 1 to 3 are refused and 4 passes.
    if ((type >= 3 && type <= 8 && (c == 1 || c == 3)) || (type == 17 && (c == 2 || c == 3)) ||
        ((type == 4 || type == 8 || type == 17) && c == 2))
        return exit.refuse(kNotAllowed);
    ApplyEnabling(exit, Left::Category);
    return exit.accept();
}

IncapacityFieldExit LeaveStart(Exit exit) {
    if (auto refused = RefusedDate(exit, exit.r().ker_kezd))
        return std::move(*refused);
    const Date start = *exit.start();
    // Only a warning, and added before the quarter check, so a refused exit can carry it too.
    if (start < kWarnStartBefore)
        exit.inform("A dátum kissebb, mint 2020!");
    const auto quarterEnd = exit.quarterEnd();
    return exit.acceptIf(quarterEnd && start <= *quarterEnd);
}

IncapacityFieldExit LeaveEnd(Exit exit) {
    if (auto refused = RefusedDate(exit, exit.r().ker_veg))
        return std::move(*refused);
    const Date end = *exit.end();
    const auto from = exit.start();
    const auto quarterEnd = exit.quarterEnd();
    // Refuses without a message. An unreadable start skips only the comparison with the start; a
    // quarter outside 1 to 4 refuses any end.
    if (end < kEarliestEnd || (from && end < *from) || !quarterEnd || end > *quarterEnd)
        return exit.refuse();
    IncapacityRecord& r = exit.r();
    // When the counts no longer fit the new period they all start over: 10 sick-leave days in a
    // period cut to 8 days become 0, and all 8 days are distributable again.
    if (!exit.recomputeDistributableDays()) {
        r.betegszab = r.hatvan = r.hetven = r.korhazi = 0;
        exit.form().enap = exit.calendarDays();
    }
    // Comes after enap is settled, since it copies that value.
    if (exit.categoryIn({4, 5, 6}))
        r.baleseti = exit.form().enap;
    return exit.accept();
}

IncapacityFieldExit LeaveSickLeaveDays(Exit exit) {
    IncapacityRecord& r = exit.r();
    exit.zeroIfEmpty(r.betegszab);
    const auto from = exit.start();
    // Without a readable start neither the period nor the yearly limit can be judged.
    if (!from)
        return exit.accept();
    if (Days(r.betegszab) == 0 && exit.categoryIn({1, 3}))
        return exit.refuse(kNotAllowed);
    if (!exit.recomputeDistributableDays())
        return exit.refuse(kNotAllowed);
    const auto to = exit.end();
    // A period of 2023.12.20 to 2024.01.20 allows 30 days, one within a single year 15.
    const int most = to && to->year() != from->year() ? kMostSickLeaveDaysAcrossYears
                                                      : kMostSickLeaveDaysInAYear;
    return Days(r.betegszab) <= most ? exit.accept() : exit.refuse(kNotAllowed);
}

// Shared by the three sick-pay counts; field picks the one just left, so that an empty one becomes
// 0 before the sum is checked.
IncapacityFieldExit LeaveSickPayDays(Exit exit, std::optional<int>& (*field)(IncapacityRecord&)) {
    exit.zeroIfEmpty(field(exit.r()));
    return exit.recomputeDistributableDays() ? exit.accept() : exit.refuse(kNotAllowed);
}

IncapacityFieldExit LeaveAccidentDays(Exit exit) {
    exit.zeroIfEmpty(exit.r().baleseti);
    return Days(exit.r().baleseti) <= exit.calendarDays() ? exit.accept()
                                                          : exit.refuse(kNotAllowed);
}

IncapacityFieldExit LeaveSickLeaveAmount(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (!r.szamf_ossz)
        r.szamf_ossz = 0;
    return *r.szamf_ossz == 0 || Days(r.betegszab) != 0 ? exit.accept() : exit.refuse(kNotAllowed);
}

IncapacityFieldExit LeaveActivity(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (exit.categoryIn({1})) {
        r.akt_passz.reset();
        EnablePassiveDays(exit);
        return exit.accept();
    }
    const auto activity = r.akt_passz;
    if (!activity && exit.categoryIn({2, 3, 4, 5, 6}))
        return exit.refuse(kRequired);
    // Activity 2 or 3 is taken back in categories 2 and 3: the choice and the sick-pay counts are
    // cleared, and enap is worked out from what is left. The refused form carries these changes.
    if (exit.categoryIn({2, 3}) && (activity == 2 || activity == 3) &&
        r.ker_kezd > kPassiveRightFrom) {
        exit.inform("Passzív jogú ellátás, csak baleseti táppénz esetén lehet!");
        r.akt_passz.reset();
        r.hatvan = r.hetven = r.korhazi = 0;
        exit.recomputeDistributableDays();
        // Must follow the reset of akt_passz, for it reads that value to disable and clear the
        // passive days.
        EnablePassiveDays(exit);
        return exit.refuse();
    }
    EnablePassiveDays(exit);
    return exit.accept();
}

IncapacityFieldExit LeavePassiveDays(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (r.akt_passz != 3) {
        r.passz_nap.reset();
        return exit.accept();
    }
    if (!r.passz_nap)
        return exit.refuse(kRequired);
    const int passive = *r.passz_nap;
    if (passive == 0)
        return exit.refuse("A mező nem lehet 0 !");
    const int paid = Days(r.hatvan) + Days(r.hetven) + Days(r.korhazi) + Days(r.baleseti);
    // At least one paid day must remain outside the passive ones: with 5 + 3 paid days, 7 passive
    // pass and 8 are refused. Categories 4 to 6 get no upper limit here.
    if (exit.categoryIn({1, 2, 3}) && passive >= paid)
        return exit.refuse("A napok száma nagyobb a megengedettnél!");
    return exit.accept();
}

IncapacityFieldExit LeaveSickPayCharacter(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (exit.categoryIn({1}))
        r.tap_jel.reset();
    if (const auto character = r.tap_jel) {
        const int c = *character;
        const int category = r.ker_kat.value_or(0);
        // No category counts as 0, which allows no character. In category 2 a record with nem 2
        // may take any character, so character 1 passes there though the table gives it to 4 and
        // 5.
        bool allowed = AllowedInCategory(c, category) || (category == 2 && r.nem == 2);
        // These two exclusions come last and override the exception above, even for category 2. An
        // empty start sorts before the date, so character 9 is refused then.
        if ((c == 9 && r.ker_kezd < kFirstEndangeredPregnancy) || (c == 6 && r.nem == 1))
            allowed = false;
        if (!allowed)
            return exit.refuse(kNotAllowed);
    }
    EnableChildFields(exit);
    return exit.accept();
}

// A child's TAJ, when one is typed, must be one the field accepts; no message.
IncapacityFieldExit LeaveChildTaj(Exit exit) {
    std::string& taj = exit.r().gy_taj;
    if (exit.r().tap_jel != 5)
        taj.clear();
    return exit.acceptIf(taj.empty() || IsAcceptedTaj(taj));
}

IncapacityFieldExit LeaveChildBirthDate(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (r.tap_jel != 5) {
        r.gy_szul_dat = kEmptyDateText;
        return exit.accept();
    }
    if (auto refused = RefusedDate(exit, r.gy_szul_dat))
        return std::move(*refused);
    const Date born = *ReadDate(r.gy_szul_dat);
    const auto from = exit.start();
    // For a start on 2024.05.10 the birth date may run from 2011.05.10 to 2024.05.10. Without a
    // readable start only today limits it.
    if (born > exit.today() || (from && (born < AddYears(*from, -13) || born > *from)))
        return exit.refuse("Nem megfelelő a gyermek születési dátuma!");
    return exit.accept();
}

IncapacityFieldExit LeaveBenefitType(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (exit.categoryIn({1})) {
        r.ell_tip.clear();
        return exit.accept();
    }
    const std::string type = r.ell_tip;
    if (type.empty() && exit.categoryIn({2, 3, 4, 5, 6}))
        return exit.refuse(kRequired);
    const bool oldTypes = r.ker_kezd <= kLastOldBenefitTypes;
    if (r.tap_jel == 1 || r.tap_jel == 2) {
        // For characters 1 and 2 an old start forces "6": another value is replaced, announced and
        // still accepted. Later starts get no such replacement; only "1" or "2" pass.
        if (oldTypes && type != "6") {
            exit.inform("A mező értéke csak 6-os lehet");
            r.ell_tip = "6";
            return exit.accept();
        }
        if (!oldTypes && type != "1" && type != "2")
            return exit.refuse("A mező értéke csak 1 vagy 2 lehet");
    }
    if (exit.categoryIn({2, 3}) && oldTypes && type == "6") {
        exit.inform("A mező értéke nem lehet 6-os!");
        r.ell_tip.clear();
        return exit.refuse();
    }
    return exit.accept();
}

IncapacityFieldExit LeaveOtherRelationship(Exit exit) {
    if (exit.categoryIn({1})) {
        exit.r().egyeb_jogv.clear();
        return exit.accept();
    }
    return exit.r().egyeb_jogv.empty() ? exit.refuse("A mező kitöltése kötelező!") : exit.accept();
}

IncapacityFieldExit LeaveDailyBase(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (exit.categoryIn({1})) {
        r.tap_alap = kZeroDailyBase;
        return exit.accept();
    }
    const std::optional<std::string> normalised = NormalizeDailyBase(r.tap_alap);
    if (!normalised)
        return exit.refuse("Hibás szerkezet");
    r.tap_alap = *normalised;
    const Filler base = ParseDailyBase(r.tap_alap).value_or(0);
    // Compares fillér; a blank field has become 0 by now and gets the lower warning.
    if (base > kMostUsualDailyBase)
        exit.inform("A táppénz alapja nagyobb, mint 300.000!");
    else if (base < kLeastUsualDailyBase)
        exit.inform("A táppénz alapja kisebb, mint 100!");
    return exit.accept();
}

IncapacityFieldExit LeaveGrossSickPay(Exit exit) {
    IncapacityRecord& r = exit.r();
    if (!r.tp_osszeg)
        r.tp_osszeg = 0;
    const ExpectedSickPayResult result =
        CheckExpectedSickPay(r, std::to_string(*r.tp_osszeg), exit.form().lastExpected);
    if (result.resetDailyBase)
        r.tap_alap = kZeroDailyBase;
    // The check above still saw the figure kept from the previous exit; the new one is stored for
    // the next.
    exit.form().lastExpected = result.expected;
    for (const std::string& warning : result.warnings)
        exit.inform(warning);
    return exit.accept();
}

} // namespace

// Calendar days of the period less sick leave and the three sick-pay counts: 20 days with 10
// betegszab and 5 hatvan leave 5. Accident days do not count. Nothing when more days are taken
// than exist or the sick-pay counts together reach 367.
std::optional<int> RecomputedDistributableDays(const IncapacityRecord& r) {
    const int sickPay = Days(r.hatvan) + Days(r.hetven) + Days(r.korhazi);
    const int taken = Days(r.betegszab) + sickPay;
    const int calendar = CalendarDays(r).value_or(0);
    if (sickPay >= 367 || taken > calendar)
        return std::nullopt;
    return calendar - taken;
}

IncapacityFieldExit LeaveIncapacityField(IncapacityField field, const IncapacityForm& form,
                                         Date today) {
    Exit exit(form, today);
    switch (field) {
    case IncapacityField::nem:
        return exit.r().nem ? exit.accept() : exit.refuse(kRequired);
    case IncapacityField::szul_ev: {
        const std::string& year = exit.r().szul_ev;
        // Looks at length and blanks only; whether the four characters are digits is not tested
        // here.
        return exit.acceptIf(year.size() == 4 && year.find(' ') == std::string::npos);
    }
    case IncapacityField::bizt_jogv_tip:
        return LeaveRelationshipType(exit);
    case IncapacityField::ker_kat:
        return LeaveCategory(exit);
    case IncapacityField::ker_kezd:
        return LeaveStart(exit);
    case IncapacityField::ker_veg:
        return LeaveEnd(exit);
    case IncapacityField::betegszab:
        return LeaveSickLeaveDays(exit);
    case IncapacityField::hatvan:
        return LeaveSickPayDays(
            exit, [](IncapacityRecord & r) -> auto& { return r.hatvan; });
    case IncapacityField::hetven:
        return LeaveSickPayDays(
            exit, [](IncapacityRecord & r) -> auto& { return r.hetven; });
    case IncapacityField::korhazi:
        return LeaveSickPayDays(
            exit, [](IncapacityRecord & r) -> auto& { return r.korhazi; });
    case IncapacityField::baleseti:
        return LeaveAccidentDays(exit);
    case IncapacityField::szamf_ossz:
        return LeaveSickLeaveAmount(exit);
    case IncapacityField::akt_passz:
        return LeaveActivity(exit);
    case IncapacityField::passz_nap:
        return LeavePassiveDays(exit);
    case IncapacityField::tap_jel:
        return LeaveSickPayCharacter(exit);
    case IncapacityField::gy_taj:
        return LeaveChildTaj(exit);
    case IncapacityField::gy_szul_dat:
        return LeaveChildBirthDate(exit);
    case IncapacityField::ell_tip:
        return LeaveBenefitType(exit);
    case IncapacityField::egyeb_jogv:
        return LeaveOtherRelationship(exit);
    case IncapacityField::tap_alap:
        return LeaveDailyBase(exit);
    case IncapacityField::tp_osszeg:
        return LeaveGrossSickPay(exit);
    }
    return exit.accept();
}

IncapacityForm ChooseCategory(IncapacityForm form) {
    IncapacityRecord& r = form.record;
    // Choosing the same category again keeps the typed days; only a change clears them and, when
    // the period is known, makes all its days distributable.
    if (r.ker_kat == form.chosenCategory)
        return form;
    form.chosenCategory = r.ker_kat;
    r.betegszab = r.hatvan = r.hetven = r.korhazi = r.baleseti = 0;
    if (const auto days = CalendarDays(r))
        form.enap = *days;
    return form;
}

// Without a category LeaveSickPayCharacter refuses every chosen character.
bool CharacterNeedsCategory(const IncapacityForm& form) {
    return !form.record.ker_kat;
}

IncapacityForm LoadedForm(IncapacityRecord record) {
    IncapacityForm form;
    form.record = std::move(record);
    // Marks the stored category as already chosen, or ChooseCategory would zero the loaded counts.
    form.chosenCategory = form.record.ker_kat;
    if (const auto days = RecomputedDistributableDays(form.record))
        form.enap = *days;
    // The date is a mere filler: ApplyEnabling never reads today.
    Exit exit(form, Date{});
    ApplyEnabling(exit, Left::Loaded);
    return exit.accept().form;
}

bool FeorCodeNeeded(const IncapacityForm& form) {
    const auto category = form.record.ker_kat;
    // A code already there keeps the answer true in every category.
    return !form.record.feor_kod.empty() || (category && *category >= 4 && *category <= 6);
}

char HighestBenefitType(const IncapacityRecord& record) {
    return record.ker_kezd <= kLastOldBenefitTypes ? '7' : '5';
}

} // namespace dornave::domain
