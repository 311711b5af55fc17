#pragma once

#include "domain/incapacity/IncapacityRecord.h"

#include <optional>
#include <string>
#include <vector>

namespace dornave::domain {

// The incapacity entry form as its field rules read and change it: the record (its key is the
// form's period and serial), the distributable days it shows ("Elosztható napok") and which of
// the fields that the relationship type, category, activity and sick-pay character govern are
// enabled.
struct IncapacityForm {
    struct Enabled {
        bool betegszab = true;
        bool sickPayDays = true; // hatvan, hetven, korhazi
        bool baleseti = true;
        bool szamf_ossz = true;
        bool feor_kod = true;
        bool child = true; // gy_taj, gy_szul_dat
        bool passz_nap = true;

        friend bool operator==(const Enabled&, const Enabled&) = default;
    };

    IncapacityRecord record;
    int enap = 0;
    Enabled enabled;
    // The category last chosen in the list; choosing another one zeroes the day counts.
    std::optional<int> chosenCategory;
    // The expected gross sick pay kept from the last time the gross amount was left.
    std::optional<std::int64_t> lastExpected;
};

// What leaving a field gives: the form afterwards (values set, fields enabled), the messages to
// show in order ("Információ"), and whether the field keeps the focus.
struct IncapacityFieldExit {
    IncapacityForm form;
    std::vector<std::string> messages;
    bool refused = false;
};

// The fields whose leaving a rule checks, by column.
enum class IncapacityField {
    nem,
    szul_ev,
    bizt_jogv_tip,
    ker_kat,
    ker_kezd,
    ker_veg,
    betegszab,
    hatvan,
    hetven,
    korhazi,
    baleseti,
    szamf_ossz,
    akt_passz,
    passz_nap,
    tap_jel,
    gy_taj,
    gy_szul_dat,
    ell_tip,
    egyeb_jogv,
    tap_alap,
    tp_osszeg,
};

// The rule of leaving `field`; `today` bounds the child's date of birth.
IncapacityFieldExit LeaveIncapacityField(IncapacityField field, const IncapacityForm& form,
                                         Date today);

// A category chosen in its list: a new one zeroes every day count and shows the calendar days as
// distributable.
IncapacityForm ChooseCategory(IncapacityForm form);
// A sick-pay character clicked while no category is chosen is cleared: true when the focus goes
// back to the category.
bool CharacterNeedsCategory(const IncapacityForm& form);
// A record loaded into the form: the fields its type, category, activity and character enable,
// the distributable days, no expected amount from an earlier record.
IncapacityForm LoadedForm(IncapacityRecord record);
// A FEOR code is looked up unless it is empty outside the accident categories.
bool FeorCodeNeeded(const IncapacityForm& form);
// The highest benefit-type digit that can be typed: '7' for a start on or before 2014.12.31,
// '5' for a later one.
char HighestBenefitType(const IncapacityRecord& record);
// The sick-leave, lower-rate, higher-rate and hospital days against the calendar days: the
// distributable days, or nothing when they do not fit.
std::optional<int> RecomputedDistributableDays(const IncapacityRecord& record);

} // namespace dornave::domain
