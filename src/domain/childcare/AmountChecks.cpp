/*
 * Compares the amounts entered on a childcare record with amounts computed from its dates and
 * daily base. The whole-period check splits by kind and, unless it has already refused or asked,
 * goes on to compare the whole amount with the quarter's. The quarterly check works out its own
 * date range first and then also splits by kind. An empty optional means that the expected amount
 * could not be computed, which is different from a refusal.
 */
#include "domain/childcare/AmountChecks.h"

#include "domain/childcare/CaseDates.h"
#include "domain/childcare/DailyBases.h"
#include "domain/childcare/MonthlyComputation.h"
#include "domain/childcare/PaymentDays.h"

#include <algorithm>

namespace dornave::domain::childcare {

namespace {

using namespace std::chrono;

// Tolerances in forints. The comparisons are strict, so an amount exactly on the edge of a
// tolerance still passes.
constexpr std::int64_t kCsedWholeTolerance = 180;
constexpr std::int64_t kGyedWholeTolerance = 250;
constexpr std::int64_t kQuarterTolerance = 70;
constexpr std::int64_t kQuarterOverWhole = 100;
// The quarterly amount, reported until 2008, is checked against the monthly maximum of 2009.
const std::int64_t kQuarterMonthlyMaximum = GyedMonthlyMaximum(2009);

CheckVerdict Refused(std::string message) {
    return {Verdict::Refused, {std::move(message)}};
}

// CSED from cutoff::kFullCsedFrom on is paid at the full daily base, before it at 70 %.
Exact CsedExpectedTotal(Filler base, Date start, Date end) {
    const Date fullFrom = cutoff::kFullCsedFrom;
    const Date reducedUntil{sys_days{fullFrom} - days{1}};
    // When the period lies wholly on one side of the cutoff, the other side's range starts after
    // it ends. The max with 0 keeps a negative day count from reducing the total.
    const int reducedDays = std::max(0, PaymentDays(start, std::min(end, reducedUntil)));
    const int fullDays = std::max(0, PaymentDays(std::max(start, fullFrom), end));
    const Exact daily = Exact::Fillers(base);
    // Only the days before the cutoff are cut to 70 %. The sum stays exact, and the caller rounds
    // it once.
    return daily.Times(reducedDays).Seventy() + daily.Times(fullDays);
}

std::optional<CheckVerdict> CheckCsedWholePeriod(const ChildcareRecord& rec) {
    const std::optional<Date> start = ReadDate(rec.fk);
    // With statusz "2" the period is counted up to the end of the record's own quarter and fv is
    // not read.
    const std::optional<Date> end =
        rec.statusz == "2" ? QuarterEndDate(rec.key.ev, rec.key.negyed) : ReadDate(rec.fv);
    const std::optional<Filler> base = DailyBaseValue(rec.napalap);
    if (!start || !end || !base)
        return std::nullopt;
    const std::int64_t expected = CsedExpectedTotal(*base, *start, *end).Rounded();
    const std::int64_t amount = rec.teljossz;
    // With 100000 expected, 100181 is refused, 99819 raises the question, and 99820 to 100180 go
    // on to the comparison with the quarter.
    if (amount > expected + kCsedWholeTolerance)
        return Refused("Nem lehet nagyobb, mint : " + std::to_string(expected) + " (+180) Ft!");
    if (amount < expected - kCsedWholeTolerance)
        return CheckVerdict{Verdict::Question,
                            {"A megadott bruttó összeg ( " + std::to_string(amount) +
                             " ) <  a számolttól ( " + std::to_string(expected) + "-180)!" +
                             " Tovább megy ? "}};
    return CheckWholeAgainstQuarter(rec);
}

std::optional<CheckVerdict> CheckGyedWholePeriod(const ChildcareRecord& rec) {
    const std::optional<MonthlyAmounts> computed = GyedWholePeriodAmounts(rec);
    if (!computed)
        return std::nullopt;
    const std::int64_t benefit = computed->benefit.Rounded();
    const std::int64_t maximum = computed->maximum.Rounded();
    const std::int64_t amount = rec.teljossz;
    // The maximum is tested before the benefit, so an amount beyond both gets the message about
    // the maximum.
    if (amount > maximum + kGyedWholeTolerance)
        return Refused(
            "Nem lehet nagyobb, mint : " + std::to_string(maximum + kGyedWholeTolerance) + " Ft!");
    if (amount > benefit + kGyedWholeTolerance)
        return Refused("Jobban eltér, mint : " + std::to_string(benefit) + " (+-250) Ft!");
    // Too low an amount does not decide the verdict here. The comparison with the quarter does,
    // and the note about the deviation is put in front of its messages.
    if (amount < benefit - kGyedWholeTolerance) {
        CheckVerdict verdict = CheckWholeAgainstQuarter(rec);
        verdict.messages.insert(verdict.messages.begin(),
                                "Jobban eltér, mint : " + std::to_string(benefit) + " (+-250) Ft!");
        return verdict;
    }
    return CheckWholeAgainstQuarter(rec);
}

} // namespace

std::optional<CheckVerdict> CheckWholePeriodAmount(const ChildcareRecord& rec) {
    // Zero is refused outright only for statusz "1"; with another status it goes through the
    // computed checks.
    if (rec.statusz == "1" && rec.teljossz == 0)
        return Refused("A mező kitöltése kötelező!");
    return rec.kind == ChildcareKind::Csed ? CheckCsedWholePeriod(rec) : CheckGyedWholePeriod(rec);
}

CheckVerdict CheckWholeAgainstQuarter(const ChildcareRecord& rec) {
    // The quarter may exceed the whole by up to 100: with 5000 for the whole period, 5100 passes
    // and 5101 is refused.
    if (rec.teljossz + kQuarterOverWhole < rec.osszeg)
        return Refused("A tárgynegyedévre kifizetett összeg nem lehet nagyobb a teljes "
                       "időtartamra kifizetettnél!");
    return {};
}

// Picks the days that belong to the quarter, computes the amount due for them and allows 70 either
// way. A modification with vissza set is accepted without any computation.
std::optional<CheckVerdict> CheckQuarterAmount(const ChildcareRecord& rec) {
    if (rec.mode == EntryMode::Modification && rec.vissza)
        return CheckVerdict{};
    const std::optional<Date> start = ReadDate(rec.fk);
    const std::optional<Date> quarterStart = QuarterStartDate(rec.key.ev, rec.key.negyed);
    std::optional<Date> quarterEnd = QuarterEndDate(rec.key.ev, rec.key.negyed);
    const bool csedCorrection =
        rec.kind == ChildcareKind::Csed && rec.mode == EntryMode::Correction && rec.corrected;
    // A CSED correction is measured against the quarter of the record it corrects, so its end
    // comes from there, and below its start is not clipped to the current quarter.
    if (csedCorrection)
        quarterEnd = QuarterEndDate(rec.corrected->ev, rec.corrected->negyed);
    // A non-zero napok means that the record's own end date applies; otherwise payment is counted
    // to the end of the quarter.
    const std::optional<Date> end = rec.napok != 0 ? ReadDate(rec.fv) : quarterEnd;
    if (!start || !quarterStart || !end)
        return std::nullopt;
    // A case that began in an earlier quarter is counted only from the first day of this one.
    const Date from = csedCorrection ? *start : std::max(*quarterStart, *start);
    const std::int64_t amount = rec.osszeg;

    if (rec.kind == ChildcareKind::Csed) {
        const std::optional<Filler> base = DailyBaseValue(rec.napalap);
        if (!base)
            return std::nullopt;
        // The 70 % rate covers the whole range here, without the cutoff split of
        // CsedExpectedTotal. With 50000 expected, 49930 to 50070 pass.
        const std::int64_t expected =
            Exact::Fillers(*base).Times(PaymentDays(from, *end)).Seventy().Rounded();
        if (amount > expected + kQuarterTolerance)
            return Refused("Nem lehet nagyobb, mint : " + std::to_string(expected) + " (+70) Ft!");
        if (amount < expected - kQuarterTolerance)
            return Refused("Nem lehet kisebb, mint : " + std::to_string(expected) + " (-70) Ft!");
        return CheckVerdict{};
    }

    const std::optional<MonthlyAmounts> computed =
        Honapszamol3(rec, kQuarterMonthlyMaximum, from, *end);
    if (!computed)
        return std::nullopt;
    // With no benefit due only 0 is accepted. This has to come before the comparison below, whose
    // tolerance of 70 is meant for a real benefit.
    if (computed->benefit == Exact{}) {
        if (amount != 0)
            return Refused("Nem lehet nagyobb, mint 0 Ft!");
        return CheckVerdict{};
    }
    const std::int64_t benefit = computed->benefit.Rounded();
    const std::int64_t maximum = computed->maximum.Rounded();
    // The maximum has no tolerance: with a benefit of 100000 and a maximum of 100030, 100050 is
    // refused although it is within 70 of the benefit.
    if (amount > maximum)
        return Refused("Nem lehet nagyobb, mint a maximálisan adható: " + std::to_string(maximum) +
                       " Ft!");
    if (amount > benefit + kQuarterTolerance || amount < benefit - kQuarterTolerance)
        return Refused("Jobban eltér, mint : " + std::to_string(benefit) + " (+-70) Ft!");
    return CheckVerdict{};
}

// Reduces the check to yes or no. An amount that could not be checked counts as wrong, so callers
// that must tell the two apart need CheckQuarterAmount.
bool QuarterAmountWrong(const ChildcareRecord& rec) {
    const std::optional<CheckVerdict> verdict = CheckQuarterAmount(rec);
    return !verdict || verdict->verdict == Verdict::Refused;
}

} // namespace dornave::domain::childcare
