#pragma once

#include "domain/childcare/ChildcareRecord.h"
#include "domain/childcare/Verdict.h"

#include <optional>
#include <string>
#include <vector>

namespace dornave::domain::childcare {

// A date field whose text is no date, and a rule that needs a date it cannot read.
inline constexpr const char* kDateError = "Dátumhiba!";

// What leaving one field of the entry form gives: the messages to show in order, whether the
// field keeps the focus, and whether it is shown faulty (yellow) even though the user may go on.
struct FieldOutcome {
    Verdict verdict = Verdict::Accepted;
    std::vector<std::string> messages;
    bool faulty = false;

    bool refused() const { return verdict == Verdict::Refused; }
    bool faultyShown() const { return faulty || refused(); }
};

// A CheckVerdict of the daily-base and amount rules; nothing (a date that cannot be read) is a
// refusal with kDateError.
FieldOutcome OutcomeOf(const std::optional<CheckVerdict>& verdict);

FieldOutcome LeaveStatus(const ChildcareRecord& rec);            // estatus
FieldOutcome LeaveClaimantBirth(const ChildcareRecord& rec);     // meev
FieldOutcome LeaveSex(const ChildcareRecord& rec);               // cbnem
FieldOutcome LeaveInsuranceType(const ChildcareRecord& rec);     // cbjogvtip
FieldOutcome LeaveOtherRelationship(const ChildcareRecord& rec); // ejogvszam
FieldOutcome LeaveExpectedBirth(const ChildcareRecord& rec);     // megyvd
FieldOutcome LeaveChildBirth(const ChildcareRecord& rec);        // megyszuldat
FieldOutcome LeavePaymentStart(const ChildcareRecord& rec);      // mefolykezd
FieldOutcome LeaveRestart(const ChildcareRecord& rec);           // eujra
FieldOutcome LeaveBenefitType(const ChildcareRecord& rec);       // extra
FieldOutcome LeaveTwin(const ChildcareRecord& rec);              // iker
FieldOutcome LeaveWorkStart(const ChildcareRecord& rec);         // munkak

// mefolyveg: also the new payment days, when the rule sets them.
struct PaymentEndLeave {
    FieldOutcome outcome;
    std::optional<int> napok;
};
PaymentEndLeave LeavePaymentEndField(const ChildcareRecord& rec);

} // namespace dornave::domain::childcare
