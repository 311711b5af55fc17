#pragma once

#include "cli/JsonText.h"
#include "store/Rows.h"

namespace dornave::store {
class Database;
}

namespace dornave::cli {

// What `check` or `amounts` reports of one stored case record, read from its row as the kind's
// entry form loads it for modification: the members it adds to the record's JSON object, and
// whether the record passed (exit status 0). A kind's module defines its two functions here and
// adds one line to the table of CmdCheck.cpp.
using CaseCheck = bool (*)(store::Database& db, const store::Row& row, JsonObject& json);

// incapacity: "storable" and "lines" of the full record check; passed when storable.
bool CheckIncapacity(store::Database& db, const store::Row& row, JsonObject& json);
// incapacity: "expected", "lower", "upper" and "warnings" of the expected gross sick pay for the
// stored `tp_osszeg`, with no earlier expected amount; passed without warnings.
bool IncapacityAmounts(store::Database& db, const store::Row& row, JsonObject& json);

// csed, gyed: "storable", "lines" and "yellow" of the full record check; passed when storable.
bool CheckCsed(store::Database& db, const store::Row& row, JsonObject& json);
bool CheckGyed(store::Database& db, const store::Row& row, JsonObject& json);
// csed, gyed: the verdicts of leaving "teljossz" and "osszeg" (null from 2009); a question
// counts as passed, for the user may go on.
bool CsedAmounts(store::Database& db, const store::Row& row, JsonObject& json);
bool GyedAmounts(store::Database& db, const store::Row& row, JsonObject& json);

} // namespace dornave::cli
