/*
 * Computes the benefit and its maximum for a payment period by cutting it into calendar years and
 * those into months. GyedWholePeriodAmounts picks the daily base and monthly maximum of a year and
 * calls Honapszamol3 or Honapszamol4, which settle the caps and hand the segment to MonthByMonth.
 * That class adds up the month shares, and the year totals are then summed. An unreadable date or
 * base gives nothing, which callers can tell apart from a zero amount.
 */
#include "domain/childcare/MonthlyComputation.h"

#include "domain/childcare/DailyBases.h"
#include "domain/common/StatutoryTables.h"

#include <algorithm>

namespace dornave::domain::childcare {

namespace {

using namespace std::chrono;

struct MonthRules {
    std::optional<Exact> fullMonthCap; // caps base × days × 0.7 of a full month
    bool oneMonthDayByDay = false;     // a segment of one month is always counted day by day
};

// Walks one segment month by month, adding each month's share of X and B.
class MonthByMonth {
public:
    // The daily maximum is a thirtieth of the monthly one, whatever the month's length. The
    // amounts keep growing, so one object serves one segment.
    MonthByMonth(std::int64_t monthlyMaximum, Exact dailyBase, MonthRules rules)
        : monthly_(Exact::Forints(monthlyMaximum)), daily_(Exact::Thirtieth(monthlyMaximum)),
          base_(dailyBase), rules_(rules) {}

    MonthlyAmounts Over(Date start, Date end) {
        if (start > end)
            return {};
        const year_month firstMonth = start.year() / start.month();
        const year_month lastMonth = end.year() / end.month();
        // From 2022.01.10 to 2022.03.15 the calls are FromDay(22), FullMonth(28) and ToDay(15).
        for (year_month ym = firstMonth; ym <= lastMonth; ym += months{1}) {
            const unsigned dim = static_cast<unsigned>((ym / last).day());
            const unsigned s = ym == firstMonth ? static_cast<unsigned>(start.day()) : 1;
            const unsigned t = ym == lastMonth ? static_cast<unsigned>(end.day()) : dim;
            // Must come first, or a segment covering exactly one whole month would be taken by the
            // full-month branch.
            if (ym == firstMonth && ym == lastMonth && rules_.oneMonthDayByDay)
                FromDay(t - s + 1);
            else if (s == 1 && t == dim)
                FullMonth(dim);
            else if (s != 1)
                FromDay(t - s + 1);
            else
                ToDay(t);
        }
        return amounts_;
    }

private:
    // X grows by the whole monthly maximum while B follows the real days: a base of 10000 gives
    // 196000 for 28 days and 217000 for 31, before the caps.
    void FullMonth(unsigned dim) {
        Exact benefit = base_.Times(dim).Seventy();
        if (rules_.fullMonthCap)
            benefit = std::min(benefit, *rules_.fullMonthCap);
        amounts_.maximum += monthly_;
        amounts_.benefit += benefit > monthly_ ? monthly_ : benefit.RoundedForints();
    }

    // Paid from a day other than the 1st, `r` days.
    void FromDay(unsigned r) {
        // With a maximum of 300000 and a base of 12000, 22 days allow 220000 and give 184800,
        // which is added unrounded. Only the maximum and a capped benefit are rounded.
        const Exact allowed = daily_.Times(r);
        const Exact benefit = base_.Times(r).Seventy();
        amounts_.maximum += allowed.RoundedForints();
        amounts_.benefit += allowed >= benefit ? benefit : allowed.RoundedForints();
    }

    // Paid from the 1st to day `t`, before the month's last day.
    void ToDay(unsigned t) {
        // Nothing is rounded here, unlike in FromDay, so merging the two would change the totals.
        const Exact allowed = daily_.Times(t);
        amounts_.maximum += allowed;
        amounts_.benefit += std::min(allowed, base_.Times(t).Seventy());
    }

    Exact monthly_, daily_, base_;
    MonthRules rules_;
    MonthlyAmounts amounts_;
};

} // namespace

std::optional<MonthlyAmounts> Honapszamol3(const ChildcareRecord& rec, std::int64_t monthlyMaximum,
                                           Date start, Date end) {
    const std::optional<Filler> base = DailyBaseValue(rec.napalap);
    if (!base)
        return std::nullopt;
    Exact e = Exact::Fillers(*base);
    // The cap depends on the record's payment start, not on the segment's; the fixed-width text
    // compares as a date.
    if (rec.jovtip == "3" && rec.fk < "2015.01.01") {
        const int y = static_cast<int>(start.year());
        Exact cap;
        if (y >= 2003 && y <= 2009) {
            cap = DoubleDailyValue(y);
        } else if (y >= 2010) {
            // From 2010 on the child's birth date chooses between the double and the single daily
            // value, so without it there is no result.
            const std::optional<Date> childBirth = ReadDate(rec.gyeszul);
            if (!childBirth)
                return std::nullopt;
            cap = BornBeforeMay2010(*childBirth) ? DoubleDailyValue(y) : SingleDailyValue(y);
        }
        e = std::min(e, cap);
    }
    return MonthByMonth(monthlyMaximum, e, {}).Over(start, end);
}

MonthlyAmounts Honapszamol4(const ChildcareRecord& rec, std::int64_t monthlyMaximum,
                            Filler dailyBase, Date start, Date end) {
    MonthRules rules{.fullMonthCap = std::nullopt, .oneMonthDayByDay = true};
    // This cap reaches full months only; partial months are limited by the daily maximum alone.
    if (rec.extra == "2" || rec.extra == "3") {
        const int y = static_cast<int>(start.year());
        rules.fullMonthCap = Exact::Forints(GuaranteedWageMinimum(y)).Seventy();
    }
    return MonthByMonth(monthlyMaximum, Exact::Fillers(dailyBase), rules).Over(start, end);
}

std::optional<MonthlyAmounts> GyedWholePeriodAmounts(const ChildcareRecord& rec) {
    const std::optional<Date> start = ReadDate(rec.fk);
    const std::optional<Date> end =
        IsBlankDateText(rec.fv) ? QuarterEndDate(rec.key.ev, rec.key.negyed) : ReadDate(rec.fv);
    const std::optional<Filler> d1 = DailyBaseValue(rec.napalap);
    const std::optional<Filler> typed2 = DailyBaseValue(rec.napalap2);
    const std::optional<Filler> typed3 = DailyBaseValue(rec.napalap3);
    // The second and third base must be readable even when the period is too short to use them.
    if (!start || !end || !d1 || !typed2 || !typed3)
        return std::nullopt;
    // Zeros fall back in a chain: with 5000, 0 and 0 both later bases become 5000.
    const Filler d2 = *typed2 != 0 ? *typed2 : *d1;
    const Filler d3 = *typed3 != 0 ? *typed3 : d2;

    const int startYear = static_cast<int>(start->year());
    const int endYear = static_cast<int>(end->year());
    if (startYear == endYear)
        return Honapszamol3(rec, GyedMonthlyMaximum(startYear), *start, *end);

    MonthlyAmounts total;
    // The period 2021.11.10 to 2023.02.20 becomes three segments: to 2021.12.31, the whole of
    // 2022, and 2023.01.01 to 2023.02.20, each with the maximum of its own year.
    for (int y = startYear, segment = 0; y <= endYear; ++y, ++segment) {
        const Date segmentStart = y == startYear ? *start : Date{year{y}, January, day{1}};
        const Date segmentEnd = y == endYear ? *end : Date{year{y}, December, day{31}};
        Filler base = segment == 0 ? *d1 : d2;
        if (segment == 2 && startYear >= 2007 && startYear <= 2009)
            base = d3;
        // A substitute for the year, where there is one, replaces the typed base. The result goes
        // to Honapszamol4 only, since Honapszamol3 reads napalap itself.
        base = SubstituteDailyBase(y, rec.extra).value_or(base);
        const bool explicitBase = rec.jovtip == "3" || rec.jovtip == "4" ||
                                  (segment == 0 && startYear >= 2015 && rec.jovtip == "8");
        const std::int64_t monthly = GyedMonthlyMaximum(y);
        MonthlyAmounts part;
        if (explicitBase) {
            part = Honapszamol4(rec, monthly, base, segmentStart, segmentEnd);
        } else {
            const std::optional<MonthlyAmounts> computed =
                Honapszamol3(rec, monthly, segmentStart, segmentEnd);
            if (!computed)
                return std::nullopt;
            part = *computed;
        }
        total.benefit += part.benefit;
        total.maximum += part.maximum;
    }
    return total;
}

} // namespace dornave::domain::childcare
