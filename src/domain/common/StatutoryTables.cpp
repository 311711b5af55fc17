/*
 * Looks up the per-year figures and turns them into daily values, caps and substitute bases. The
 * lookups rest on FiguresOf, which gives null before the first table year; its callers then return
 * zero or nothing, except FixedDailyBase, which raises the year first.
 */
#include "domain/common/StatutoryTables.h"

#include <algorithm>

namespace dornave::domain {

namespace {

constexpr bool OneRowPerYear() {
    for (std::size_t i = 0; i < kYearFigures.size(); ++i)
        if (kYearFigures[i].year != kFirstTableYear + static_cast<int>(i))
            return false;
    return true;
}
// FiguresOf finds a row by position, so a gap or swapped rows would silently give another year's
// figures; a year added only to kLastTableYear leaves a zero-filled row and stops the build here.
static_assert(OneRowPerYear(), "kYearFigures needs one row for every year up to kLastTableYear");

// The active cap of 2011 before it was halved.
constexpr Filler kActiveCapBeforeMay2011 = 1040000;

} // namespace

const YearFigures* FiguresOf(int year) {
    if (year < kFirstTableYear)
        return nullptr;
    // 2030 uses the 2026 row, and 2003 is index 0.
    return &kYearFigures[static_cast<std::size_t>(std::min(year, kLastTableYear) -
                                                  kFirstTableYear)];
}

std::int64_t MinimumWage(int year) {
    const YearFigures* row = FiguresOf(year);
    return row ? row->minimumWage : 0;
}

std::int64_t GuaranteedWageMinimum(int year) {
    const YearFigures* row = FiguresOf(year);
    return row ? row->guaranteedWageMinimum : 0;
}

std::int64_t GyedMonthlyMaximum(int year) {
    const YearFigures* row = FiguresOf(year);
    return row ? row->gyedMonthlyMaximum : 0;
}

Exact DoubleDailyValue(int year) {
    return Exact::Thirtieth(2 * MinimumWage(year));
}

Exact SingleDailyValue(int year) {
    return Exact::Thirtieth(MinimumWage(year));
}

DailyCaps DailyCapsFor(Date start) {
    const YearFigures* row = FiguresOf(static_cast<int>(start.year()));
    if (!row)
        return {};
    const Date halved = cutoff::kHalvedActiveCapFrom;
    // The year must match too, or a start in 2010 would get the 2011 cap; 2011.04.30 gives 1040000
    // fillér, 2011.05.01 the 520000 of the row.
    const bool beforeHalving = start.year() == halved.year() && start < halved;
    return {beforeHalving ? kActiveCapBeforeMay2011 : row->activeDailyCap, row->passiveDailyCap};
}

std::optional<Filler> SubstituteDailyBase(int year, std::string_view benefitType) {
    const YearFigures* row = FiguresOf(year);
    if (!row || (benefitType != "2" && benefitType != "3"))
        return std::nullopt;
    const Filler value = benefitType == "2" ? row->substituteType2 : row->substituteType3;
    // A zero in the table means no figure yet, not a daily base of zero.
    if (value == 0)
        return std::nullopt;
    return value;
}

Filler FixedDailyBase(FixedBase which, Date startOfPayment) {
    // The earliest figures hold for every earlier start as well.
    const YearFigures& row =
        *FiguresOf(std::max(static_cast<int>(startOfPayment.year()), kFirstTableYear));
    return which == FixedBase::Mode8Type2 ? row.fixedMode8Type2 : row.fixedMode6Type3;
}

} // namespace dornave::domain
