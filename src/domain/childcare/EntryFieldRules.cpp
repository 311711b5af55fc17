/*
 * Decides, when the user leaves a field of the entry form, whether the focus may move on, which
 * messages appear and whether the field is shown faulty. The rules read the record as typed and
 * change nothing in it; the end-of-payment rule also hands back new payment days. Date fields are
 * first classified with StateOf, so that a Valid text can be dereferenced from ReadDate without a
 * further test. Limits tied to the report period come from the quarter end, so rec.key must be set
 * before those fields are left.
 */
#include "domain/childcare/EntryFieldRules.h"

#include "domain/childcare/CaseDates.h"
#include "domain/childcare/PaymentDays.h"

namespace dornave::domain::childcare {

namespace {

using namespace std::chrono;

// An incomplete or invalid text counts as filled too, so the rules below still get to judge it.
bool Filled(std::string_view dateText) {
    return StateOf(dateText) != DateState::Empty;
}

// An empty message refuses silently: the focus stays but no text is shown.
FieldOutcome Refused(std::string message = {}) {
    FieldOutcome outcome{Verdict::Refused, {}, true};
    if (!message.empty())
        outcome.messages.push_back(std::move(message));
    return outcome;
}

// With zeroIsEmpty a lone "0" counts as not filled, which refuses it for jogvisz and ujra but
// accepts it for nem, extra and iker.
FieldOutcome Required(std::string_view code, bool zeroIsEmpty, const char* message) {
    const std::string_view trimmed = Trim(code);
    if (trimmed.empty() || (zeroIsEmpty && trimmed == "0"))
        return Refused(message);
    return {};
}

// The quarter end Q of the record's report period.
std::optional<Date> QuarterEndOf(const ChildcareRecord& rec) {
    return QuarterEndDate(rec.key.ev, rec.key.negyed);
}

// False when the report period has no quarter end, so this limit is not applied then.
bool AfterQuarterEnd(const ChildcareRecord& rec, Date date) {
    const std::optional<Date> q = QuarterEndOf(rec);
    return q && date > *q;
}

bool IsCsed(const ChildcareRecord& rec) {
    return rec.kind == ChildcareKind::Csed;
}

} // namespace

// A Question passes through without marking the field; only Refused sets faulty.
FieldOutcome OutcomeOf(const std::optional<CheckVerdict>& verdict) {
    if (!verdict)
        return Refused(kDateError);
    return {verdict->verdict, verdict->messages, verdict->verdict == Verdict::Refused};
}

FieldOutcome LeaveStatus(const ChildcareRecord& rec) {
    if (Trim(rec.statusz).empty())
        return Refused("Kitöltése kötelező!");
    // Years up to 2008 accept status 2 in any quarter: 2008/3 passes, 2023/3 is refused and 2023/4
    // passes.
    if (rec.statusz == "2" && rec.key.negyed != 4 && rec.key.ev > 2008)
        return Refused("2-es csak a IV. negyedévben lehet!");
    return {};
}

// Complete is enough here; the full check reads the date.
FieldOutcome LeaveClaimantBirth(const ChildcareRecord& rec) {
    const DateState state = StateOf(rec.szul_dat);
    return state == DateState::Valid || state == DateState::Invalid ? FieldOutcome{} : Refused();
}

FieldOutcome LeaveSex(const ChildcareRecord& rec) {
    return Required(rec.nem, false, "Kitöltése kötelező!");
}

FieldOutcome LeaveInsuranceType(const ChildcareRecord& rec) {
    const std::optional<int>& code = rec.bizt_jogv_tip;
    // An empty optional is unequal to 4, so this test can come before the one for a missing code.
    if (code == 4 && rec.key.ev == 2014)
        return Refused("Ez az érték 2014-ben nem választható!");
    if (!code)
        return Refused("A mező kitöltése kötelező");
    if (IsCsed(rec) && (code == 5 || (code == 4 && rec.key.ev == 2016)))
        return Refused("CSED-nél ez az érték nem választható!");
    return {};
}

FieldOutcome LeaveOtherRelationship(const ChildcareRecord& rec) {
    return Required(rec.jogvisz, true, "A mező kitöltése kötelező");
}

FieldOutcome LeaveExpectedBirth(const ChildcareRecord& rec) {
    switch (StateOf(rec.varhszul)) {
    case DateState::Empty:
        return {};
    case DateState::Incomplete:
    case DateState::Invalid:
        return Refused(kDateError);
    case DateState::Valid:
        break;
    }
    const Date expected = *ReadDate(rec.varhszul);
    // For a quarter ending 2022.06.30 the last accepted date is 2022.07.28. The step through
    // sys_days is needed because a calendar date has no day arithmetic.
    const std::optional<Date> q = QuarterEndOf(rec);
    // At most four weeks after the quarter end.
    const bool tooLate = q && expected > Date{sys_days{*q} + days{28}};
    if (expected < Date{year{2022}, June, day{1}} || tooLate)
        return Refused();
    return {};
}

FieldOutcome LeaveChildBirth(const ChildcareRecord& rec) {
    const bool csed = IsCsed(rec);
    // CSED may leave the date empty; for GYED an empty text goes on to the date error below.
    if (csed && !Filled(rec.gyeszul))
        return {};
    const std::optional<Date> birth = ReadDate(rec.gyeszul);
    if (StateOf(rec.gyeszul) != DateState::Valid || !birth)
        return Refused(kDateError);
    if (AfterQuarterEnd(rec, *birth))
        return Refused();
    // A date below this limit only adds a notice: a CSED birth on 2022.06.10 is accepted with a
    // message.
    const char* lowerText = csed ? "2022.06.15" : "2004.12.01";
    FieldOutcome outcome;
    if (*birth < *ReadDate(lowerText))
        outcome.messages.push_back(std::string("A dátum kisebb, mint ") + lowerText);
    return outcome;
}

FieldOutcome LeavePaymentStart(const ChildcareRecord& rec) {
    if (!Filled(rec.fk) && !Filled(rec.gyeszul))
        return {};
    switch (StateOf(rec.fk)) {
    case DateState::Empty:
    case DateState::Incomplete:
        return Refused();
    case DateState::Invalid:
        return Refused(kDateError);
    case DateState::Valid:
        break;
    }
    const Date start = *ReadDate(rec.fk);
    // Kept as text because the message below quotes it.
    const std::string reference = IsCsed(rec) ? std::string("2022.06.15") : rec.gyeszul;
    // A GYED child's date of birth that cannot be read yet leaves only the quarter end to
    // compare with; the click into this field sends the user to it first.
    const std::optional<Date> referenceDate = ReadDate(reference);
    FieldOutcome outcome;
    if ((referenceDate && start < *referenceDate) || AfterQuarterEnd(rec, start)) {
        // The verdict stays Accepted, so the field is shown faulty while the user may still move
        // on.
        outcome.faulty = true;
        outcome.messages.push_back("A Folyósítás kezdete kisebb, mint " + reference);
    }
    if (start < Date{year{2013}, January, day{1}})
        outcome.messages.push_back("A folyosítás kezdete kisebb, mint 2013!");
    return outcome;
}

PaymentEndLeave LeavePaymentEndField(const ChildcareRecord& rec) {
    const bool endFilled = Filled(rec.fv);
    // An open payment sets the days to 0, whereas the next return leaves them as they are.
    if (rec.statusz == "2" && !endFilled)
        return {{}, 0};
    if (!Filled(rec.fk) && !endFilled)
        return {};
    switch (StateOf(rec.fv)) {
    case DateState::Empty:
    case DateState::Incomplete:
        return {Refused(), std::nullopt};
    case DateState::Invalid:
        return {Refused(kDateError), std::nullopt};
    case DateState::Valid:
        break;
    }
    const Date end = *ReadDate(rec.fv);
    // An unreadable start skips the order test, and LeavePaymentEnd then sets no days.
    const std::optional<Date> start = ReadDate(rec.fk);
    if ((start && end < *start) || AfterQuarterEnd(rec, end))
        return {Refused(), std::nullopt};
    const PaymentEndOutcome days = LeavePaymentEnd(rec);
    // The days are handed back even when the CSED limit refuses the field below.
    PaymentEndLeave leave{{}, days.napok};
    if (days.notice)
        leave.outcome.messages.emplace_back(*days.notice);
    if (days.tooManyDays) {
        leave.outcome.verdict = Verdict::Refused;
        leave.outcome.faulty = true;
    }
    return leave;
}

FieldOutcome LeaveRestart(const ChildcareRecord& rec) {
    return Required(rec.ujra, true, "Kitöltése kötelező! Értéke 1 vagy 2");
}

FieldOutcome LeaveBenefitType(const ChildcareRecord& rec) {
    return Required(rec.extra, false, "Kitöltése kötelező! Értéke 1 és 4 között!");
}

FieldOutcome LeaveTwin(const ChildcareRecord& rec) {
    return Required(rec.iker, false, "Kitöltése kötelező! Értéke 1 és 2 között!");
}

FieldOutcome LeaveWorkStart(const ChildcareRecord& rec) {
    const DateState state = StateOf(rec.munkavk);
    if (state == DateState::Incomplete || state == DateState::Invalid)
        return Refused(kDateError);
    return {};
}

} // namespace dornave::domain::childcare
