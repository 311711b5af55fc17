#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "domain/childcare/Verdict.h"
#include "domain/common/Money.h"
#include "domain/common/StatutoryTables.h"

#include <optional>
#include <string>
#include <string_view>

namespace dornave::domain::childcare {

// Refusal of a daily base that cannot be put into its nine-character form.
inline constexpr const char* kDailyBaseStructureError = "Hibás szerkezet";

// A typed daily base in the nine-character form the field shows; nothing means "show
// kDailyBaseStructureError".
using domain::NormalizeDailyBase;

// The nine-character text of an amount with a decimal comma, as the field shows it.
std::string DailyBaseText(Filler value);
// The shown text with its comma turned into the stored point, and back.
std::string StoredDailyBase(std::string_view shown);
std::string ShownDailyBase(std::string_view stored);

// Value of a daily-base text in either form; blank text is 0, malformed text nothing.
std::optional<Filler> DailyBaseValue(std::string_view text);
// Neither blank nor zero: the field holds a base.
bool DailyBaseFilled(std::string_view text);

// Leaving the calculation-mode field with mode "4": the limits of the years of the payment, from
// the start year up to `endYear` but never past the last table year (a start after it counts as
// that one year), starting from those in force.
Mode4Limits Mode4LimitsFor(int startYear, int endYear, Mode4Limits inForce = {});

// Leaving the calculation-mode field: the refusal that ends the field's rule, if any.
std::optional<std::string_view> CalculationModeRefusal(const ChildcareRecord& rec);

struct DailyBases {
    std::string napalap, napalap2, napalap3;
};
// The daily bases that mode "3" fills in. Nothing when the start of payment (or, in GYED mode,
// the child's date of birth) cannot be read; the fields then stay as they are.
std::optional<DailyBases> FillMode3DailyBases(const ChildcareRecord& rec);

// Which fixed daily base the mode and benefit type write in ("8" with type "2"; "6" with type "3"
// in GYED mode), if any. FixedDailyBase gives its value for the start of payment.
std::optional<FixedBase> FixedBaseOf(const ChildcareRecord& rec);

// Leaving the daily-base fields, after NormalizeDailyBase. Nothing when a date the rule needs
// cannot be read.
std::optional<CheckVerdict> CheckFirstDailyBase(const ChildcareRecord& rec);
CheckVerdict CheckSecondDailyBase(const ChildcareRecord& rec);
CheckVerdict CheckThirdDailyBase(const ChildcareRecord& rec);

} // namespace dornave::domain::childcare
