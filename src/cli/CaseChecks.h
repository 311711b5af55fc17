#pragma once

#include "cli/JsonText.h"
#include "store/Rows.h"

namespace dornave::store {
class Database;
}

namespace dornave::cli {

// What `check` or `amounts` finds about one stored case record: the members of its JSON object
// and whether the record passed (exit status 0).
struct CaseVerdict {
    JsonFields fields;
    bool passed = false;
};

// One stored row of the kind's case table, read as the kind's entry form would load it.
using CaseCheck = CaseVerdict (*)(store::Database& db, const store::Row& row);

// incapacity: {"storable", "lines"} of the full record check; passed when storable.
CaseVerdict CheckIncapacity(store::Database& db, const store::Row& row);
// incapacity: {"expected", "lower", "upper", "warnings"} of the expected gross sick pay for the
// stored `tp_osszeg`, with no earlier expected amount; passed without warnings.
CaseVerdict IncapacityAmounts(store::Database& db, const store::Row& row);

} // namespace dornave::cli
