#pragma once

#include "domain/childcare/CaseDates.h"
#include "domain/childcare/ChildcareRecord.h"
#include "domain/common/Exact.h"

#include <cstdint>
#include <optional>

namespace dornave::domain::childcare {

// A month-by-month computation over one segment: the benefit B that the daily base gives, capped
// by the monthly maximum, and the maximum X that the monthly maximum alone allows. Unrounded.
struct MonthlyAmounts {
    Exact benefit; // B
    Exact maximum; // X
    friend bool operator==(const MonthlyAmounts&, const MonthlyAmounts&) = default;
};

// Over [start, end] with the monthly maximum M and the first daily base of the record, capped in
// mode "3" for a payment that starts before 2015. Nothing when the base or a date the cap needs
// cannot be read.
std::optional<MonthlyAmounts> Honapszamol3(const ChildcareRecord& rec, std::int64_t monthlyMaximum,
                                           Date start, Date end);

// The same with the given daily base, never capped by the wage; a full month of benefit type "2"
// or "3" is capped at 70 % of the guaranteed wage minimum of the segment's year, and a segment of
// one month is computed day by day.
MonthlyAmounts Honapszamol4(const ChildcareRecord& rec, std::int64_t monthlyMaximum,
                            Filler dailyBase, Date start, Date end);

// B and X of a GYED/ÖFD payment period (its end, or the quarter end while it has none), one
// calendar year at a time. Nothing when a date or a daily base cannot be read.
std::optional<MonthlyAmounts> GyedWholePeriodAmounts(const ChildcareRecord& rec);

} // namespace dornave::domain::childcare
