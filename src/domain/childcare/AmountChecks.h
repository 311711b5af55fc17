#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "domain/childcare/Verdict.h"

#include <optional>

namespace dornave::domain::childcare {

// Leaving the whole-period amount (`teljossz`, field `ebio`): the amount against the benefit that
// the daily bases and the payment period allow. A Question (Caption::Figyelmeztetes) is the CSED
// amount below the expected one; after Yes the form goes on with CheckWholeAgainstQuarter. Nothing
// when a date or a daily base cannot be read.
std::optional<CheckVerdict> CheckWholePeriodAmount(const ChildcareRecord& rec);

// The whole-period amount may not fall short of the quarterly one by more than 100 Ft.
CheckVerdict CheckWholeAgainstQuarter(const ChildcareRecord& rec);

// Leaving the quarterly amount (`osszeg`, field `ebno`; report years before 2009). Nothing when a
// date or a daily base cannot be read.
std::optional<CheckVerdict> CheckQuarterAmount(const ChildcareRecord& rec);

// The quarterly tests without messages: true when the amount is refused or cannot be computed.
bool QuarterAmountWrong(const ChildcareRecord& rec);

} // namespace dornave::domain::childcare
