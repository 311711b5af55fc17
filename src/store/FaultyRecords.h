#pragma once

#include "store/Rows.h"

namespace dornave::store {

class Database;

// Incapacity records of 2003 that switch to a passive right (akt_passz 3) without passive days.
// First gives every record with an empty passz_nap the value 0 (one transaction), then returns
// the faulty ones in stored order with every column of tetelek. The count is the list's size.
QList<Row> FaultyIncapacityRecords(Database& db);

} // namespace dornave::store
