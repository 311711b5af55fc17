#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "domain/childcare/DailyBases.h"
#include "domain/childcare/EntryFieldRules.h"

#include <optional>

namespace dornave::domain::childcare {

// The mode-"4" limits in force once the calculation-mode field is left with the record's mode:
// set anew for mode "4" over the years of the payment (up to its end, or to the report year while
// it has none), otherwise (or when the start cannot be read) those in force.
Mode4Limits CalculationModeLimits(const ChildcareRecord& rec);

// Leaving the calculation-mode field (`etip`): the refusal or acceptance of the mode, what it
// writes into the daily-base fields and the limits it sets, which daily-base fields it leaves
// enabled, and where the focus goes on.
struct CalculationModeOutcome {
    enum class Focus { Enapi, Ebio };

    FieldOutcome field;
    std::optional<DailyBases> bases; // the new texts of enapi, enapi2, enapi3
    Mode4Limits mode4;
    bool enapiEnabled = true;
    std::optional<bool> enapi23Enabled; // nothing leaves enapi2 and enapi3 as they are
    Focus focus = Focus::Enapi;         // when accepted
};

CalculationModeOutcome LeaveCalculationMode(const ChildcareRecord& rec);

} // namespace dornave::domain::childcare
