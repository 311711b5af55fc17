/*
 * Works out the sick pay a record should give and warns when the typed gross amount strays too far
 * from it. The record is first turned into plain numbers; the start date then picks the rates, and
 * category, character and activity pick the formula. A case turning from active to passive right
 * gets a lower and an upper estimate when its passive days could fall on different rates. Amounts
 * keep the fine scale through all sums and become whole forints only before the comparison.
 * Nothing is stored between calls: the caller hands in the previous expected amount and takes back
 * the new one.
 */
#include "domain/incapacity/ExpectedSickPay.h"

#include "domain/common/Digits.h"
#include "domain/common/StatutoryTables.h"

#include <algorithm>

namespace dornave::domain {

namespace {

using namespace std::chrono;

// Percentages of the daily base; hospital days go at the lower rate.
struct Rates {
    // First day the row applies to, inclusive; it holds until the day of the next row.
    Date from;
    int lower;
    int higher;
    bool capped;
};

// Must stay in ascending order of `from`, because RatesFor keeps the last row that matches. The
// first row starts at the earliest year, so an ordinary date finds a rate.
constexpr Rates kRates[] = {
    {year::min() / 1 / 1, 60, 70, false},
    {cutoff::kCappedSickPayFrom, 50, 60, true},
};

// From cutoff::kAccidentCategoriesFrom accident cases go by category, a commuting accident at
// the lower rate.
constexpr int kAccidentRate = 100;
constexpr int kCommutingAccidentRate = 90;

// Amounts below are in fillér times percent: 1/10000 forint, so that nothing is rounded early.
using Scaled = std::int64_t;

// A base of 142500 fillér at 60 percent for 10 days gives 85500000, which Forints turns into 8550.
Scaled Pay(Filler base, int rate, int days) {
    return base * rate * days;
}

// The cap limits the daily pay, not the base, so it is multiplied by 100 in place of the rate to
// reach the same scale. Both sides grow evenly with the days, so one comparison for the period
// equals capping day by day.
Scaled CappedPay(Filler base, int rate, int days, Filler cap) {
    return std::min(cap * 100 * days, Pay(base, rate, days));
}

std::int64_t Forints(Scaled amount) {
    return RoundHalfEven(amount, 100 * 100);
}

const Rates& RatesFor(Date start) {
    const Rates* found = &kRates[0];
    for (const Rates& rates : kRates) {
        if (rates.from <= start)
            found = &rates;
    }
    return *found;
}

// The record's values the computation reads, all known.
struct Inputs {
    Filler base;
    int lower, higher, hospital, accident, passive;
    int category, character, activity; // 0 when not chosen
    Date start;
};

// Stays empty when no formula applies. Single fills only `expected`; the bounds are set only when
// the passive days can be split in more than one way.
struct Estimate {
    std::optional<Scaled> expected;
    std::optional<Scaled> lower;
    std::optional<Scaled> upper;
};

Estimate Single(Scaled expected) {
    Estimate estimate;
    estimate.expected = expected;
    return estimate;
}

// The base, the start and the four day counts must be known even if the chosen formula ignores
// some of them. An empty passive count or choice becomes 0, and 0 matches no code in Compute.
std::optional<Inputs> ReadInputs(const IncapacityRecord& r) {
    const std::optional<Filler> base = ParseDailyBase(r.tap_alap);
    const std::optional<Date> start = ReadDate(r.ker_kezd);
    if (!base || !r.hatvan || !r.hetven || !r.korhazi || !r.baleseti || !start)
        return std::nullopt;
    return Inputs{*base,
                  *r.hatvan,
                  *r.hetven,
                  *r.korhazi,
                  *r.baleseti,
                  r.passz_nap.value_or(0),
                  r.ker_kat.value_or(0),
                  r.tap_jel.value_or(0),
                  r.akt_passz.value_or(0),
                  *start};
}

// Active right turning passive: the passive days are taken from the higher-rate days
// (`passiveHigher`) and from the lower-rate and hospital days (`passiveLower`).
Scaled TurningPassivePay(const Inputs& in, const Rates& rates, const DailyCaps& caps,
                         int passiveHigher, int passiveLower) {
    const int lowerDays = in.lower + in.hospital;
    return CappedPay(in.base, rates.higher, passiveHigher, caps.passive) +
           CappedPay(in.base, rates.higher, in.higher - passiveHigher, caps.active) +
           CappedPay(in.base, rates.lower, passiveLower, caps.passive) +
           CappedPay(in.base, rates.lower, lowerDays - passiveLower, caps.active);
}

Estimate Compute(const Inputs& in) {
    const bool accidentCategory = in.category >= 4 && in.category <= 6;
    // Character 1 or 2 leads here whatever the date and category, but the commuting rate still
    // needs category 5 and a start from the cutoff. Only the accident days are paid.
    if ((accidentCategory && in.start >= cutoff::kAccidentCategoriesFrom) || in.character == 1 ||
        in.character == 2) {
        const bool commuting = in.category == 5 && in.start >= cutoff::kAccidentCategoriesFrom;
        return Single(
            Pay(in.base, commuting ? kCommutingAccidentRate : kAccidentRate, in.accident));
    }
    const Rates& rates = RatesFor(in.start);
    if (!rates.capped) {
        return Single(Pay(in.base, rates.lower, in.lower) + Pay(in.base, rates.higher, in.higher) +
                      Pay(in.base, rates.lower, in.hospital));
    }
    const DailyCaps caps = DailyCapsFor(in.start);
    if (in.activity == 1 || in.activity == 2) {
        const Filler cap = in.activity == 1 ? caps.active : caps.passive;
        return Single(CappedPay(in.base, rates.lower, in.lower, cap) +
                      CappedPay(in.base, rates.higher, in.higher, cap) +
                      CappedPay(in.base, rates.lower, in.hospital, cap));
    }
    // Without a known activity the estimate stays empty, and the caller goes on with the previous
    // expected amount.
    if (in.activity != 3)
        return {};
    const int p = in.passive;
    // When all days are of one kind there is no doubt where the passive days belong, so a single
    // amount is enough.
    if (in.higher != 0 && in.lower == 0 && in.hospital == 0)
        return Single(TurningPassivePay(in, rates, caps, p, 0));
    if (in.higher == 0 && in.lower != 0 && in.hospital == 0)
        return Single(TurningPassivePay(in, rates, caps, 0, p));
    // The record does not tell which days were passive, so both extremes are computed. With 10
    // higher-rate, 5 lower-rate and 8 passive days, the upper estimate takes 5 from the lower rate
    // and 3 from the higher, while the lower estimate takes all 8 from the higher.
    const int fromHigher = std::min(p, in.higher);
    const int fromLower = std::min(p, in.lower + in.hospital);
    const Scaled upper = TurningPassivePay(in, rates, caps, p - fromLower, fromLower);
    Estimate estimate;
    estimate.expected = upper;
    estimate.lower = TurningPassivePay(in, rates, caps, fromHigher, p - fromHigher);
    estimate.upper = upper;
    return estimate;
}

std::optional<std::int64_t> Rounded(const std::optional<Scaled>& amount) {
    if (!amount)
        return std::nullopt;
    return Forints(*amount);
}

std::string Warning(const std::string& gross, std::string_view relation, std::int64_t amount) {
    return "Hibásan számolt érték: " + gross + std::string(relation) + std::to_string(amount);
}

} // namespace

ExpectedSickPayResult CheckExpectedSickPay(const IncapacityRecord& record, std::string_view gross,
                                           std::optional<std::int64_t> previousExpected) {
    ExpectedSickPayResult result;
    // Set before the early returns, so that they hand the earlier amount back unchanged.
    result.expected = previousExpected;
    // An unreadable base also differs from zero, so category 1 asks for the reset then too.
    if (record.ker_kat == 1 && ParseDailyBase(record.tap_alap) != Filler{0}) {
        result.resetDailyBase = true;
        return result;
    }
    const std::string typed = gross.empty() ? std::string("0") : std::string(gross);
    const auto g = ParseDigits(typed);
    const auto inputs = ReadInputs(record);
    if (!g || !inputs) {
        result.unreadable = true;
        return result;
    }

    const Estimate estimate = Compute(*inputs);
    result.lower = Rounded(estimate.lower);
    result.upper = Rounded(estimate.upper);
    if (estimate.expected)
        result.expected = Rounded(estimate.expected);

    // "Below" means more than 10 % below: 10·G < 9·E keeps the comparison in whole numbers.
    const auto above = result.upper ? result.upper : result.expected;
    const auto below = result.lower ? result.lower : result.expected;
    // Without bounds both limits are the expected amount, which may be the previous one. For 8550,
    // a gross of 8700 passes and 8701 gives a warning; 7695 passes and 7694 gives one.
    if (above && *g > *above + 150)
        result.warnings.push_back(Warning(typed, " > ", *above));
    if (below && 10 * *g < 9 * *below)
        result.warnings.push_back(Warning(typed, " < ", *below));
    return result;
}

} // namespace dornave::domain
