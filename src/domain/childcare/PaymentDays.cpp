/*
 * Counts payment days from the record's dates, both for a stored record and when the
 * end-of-payment field is left.
 */
#include "domain/childcare/PaymentDays.h"

namespace dornave::domain::childcare {

int PaymentDays(Date start, Date end) {
    // Both end days count: 2022.06.15 and 2022.11.29 are 167 days apart and give 168.
    return DaysBetween(start, end) + 1;
}

int StoredPaymentDays(const ChildcareRecord& rec) {
    const std::optional<Date> start = ReadDate(rec.fk);
    const std::optional<Date> end = ReadDate(rec.fv);
    return start && end ? PaymentDays(*start, *end) : 0;
}

PaymentEndOutcome LeavePaymentEnd(const ChildcareRecord& rec) {
    using namespace std::chrono;
    PaymentEndOutcome outcome;
    if (rec.statusz == "2" && IsBlankDateText(rec.fv)) {
        outcome.napok = 0;
        return outcome;
    }
    const std::optional<Date> start = ReadDate(rec.fk);
    const std::optional<Date> end = ReadDate(rec.fv);
    if (!start || !end)
        return outcome;
    // The retroactive check box is enabled only for report years before 2009.
    const bool visszaEnabled = rec.key.ev < 2009;
    // From report year 2009 on the days are recalculated for any end date; the notice can only
    // appear for earlier years.
    if (*end >= Date{year{2022}, December, day{1}} || rec.vissza || !visszaEnabled)
        outcome.napok = PaymentDays(*start, *end);
    else
        outcome.notice = "A dátum kisebb, mint 2012. december 1!";
    // Without a new count the limit is tested on the days the record already holds.
    const int days = outcome.napok.value_or(rec.napok);
    outcome.tooManyDays = rec.kind == ChildcareKind::Csed && days > kCsedMaximumDays;
    return outcome;
}

} // namespace dornave::domain::childcare
