#pragma once

#include "domain/childcare/CaseDates.h"
#include "domain/childcare/ChildcareRecord.h"

#include <optional>
#include <string_view>

namespace dornave::domain::childcare {

// The most payment days of a CSED case.
inline constexpr int kCsedMaximumDays = 168;

// (end − start) in whole days + 1.
int PaymentDays(Date start, Date end);

// `napok` of a record opened for modification: from its stored dates, 0 when the end of payment is
// empty or a date cannot be read.
int StoredPaymentDays(const ChildcareRecord& rec);

// Leaving the end-of-payment field once the form has found it complete, on or after the start and
// not after the quarter end.
struct PaymentEndOutcome {
    std::optional<int> napok;               // the new payment days; nothing leaves them as they are
    std::optional<std::string_view> notice; // shown, the focus moves on
    bool tooManyDays = false;               // CSED above 168 days: yellow, the focus stays
};
PaymentEndOutcome LeavePaymentEnd(const ChildcareRecord& rec);

} // namespace dornave::domain::childcare
