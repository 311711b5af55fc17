#pragma once

#include "domain/childcare/ChildcareRecord.h"

#include <string>
#include <vector>

namespace dornave::domain::childcare {

struct RecordCheckResult {
    std::vector<std::string> lines;  // memo lines in rule order, as written (the memo upper-cases)
    std::vector<std::string> yellow; // form fields to colour yellow, each once
    std::vector<std::string> green;  // form fields the check turns light green
    bool faulty = false;             // also set by the rules that fail without a line

    bool storable() const { return !faulty; }
};

// The sex field is disabled for CSED records of report years before 2009.
bool SexFieldEnabled(ChildcareKind kind, int reportYear);

// The full check before a record is stored ("Rögzít"), every rule in its order.
RecordCheckResult CheckChildcareRecord(const ChildcareRecord& rec);

// A stored record as the entry form holds it once opened for modification: the modification
// state, the payment days from its dates and no mode-"4" limits set.
ChildcareRecord AsOpenedForModification(ChildcareRecord stored);

} // namespace dornave::domain::childcare
