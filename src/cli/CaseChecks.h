#pragma once

#include "cli/JsonText.h"
#include "store/RowValues.h"

#include <functional>

namespace dornave::store {
class Database;
}

namespace dornave::cli {

// What `check` or `amounts` reports of one stored case record, read from its row as the kind's
// entry form loads it for modification: the members it adds to the record's JSON object, and
// whether the record passed (exit status 0).
using RowCheck = std::function<bool(const store::RowValues& row, JsonObject& json)>;
// The check of the rows of one query, made once from a row of it. A kind's module defines its two
// functions here and adds one line to the table of CmdCheck.cpp.
using CaseCheck = RowCheck (*)(store::Database& db, const store::RowValues& columns);

// incapacity: "storable" and "lines" of the full record check; passed when storable.
RowCheck CheckIncapacity(store::Database& db, const store::RowValues& columns);
// incapacity: "expected", "lower", "upper" and "warnings" of the expected gross sick pay for the
// stored `tp_osszeg`, with no earlier expected amount; passed without warnings.
RowCheck IncapacityAmounts(store::Database& db, const store::RowValues& columns);

// csed, gyed: "storable", "lines" and "yellow" of the full record check; passed when storable.
RowCheck CheckCsed(store::Database& db, const store::RowValues& columns);
RowCheck CheckGyed(store::Database& db, const store::RowValues& columns);
// csed, gyed: the verdicts of leaving "teljossz" and "osszeg" (null from 2009); a question
// counts as passed, for the user may go on.
RowCheck CsedAmounts(store::Database& db, const store::RowValues& columns);
RowCheck GyedAmounts(store::Database& db, const store::RowValues& columns);

} // namespace dornave::cli
