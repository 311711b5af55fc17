#pragma once

namespace dornave::store {

class Database;

// Fills FEOR, teaor_2007 and tarsul_2007 of a new database from the reference data the program
// ships (data/ of the project, built in): FEOR-08 occupations, TEÁOR'08 classes and legal-form
// codes. Inside the caller's transaction; StoreError on failure.
void FillReferenceTables(Database& db);

} // namespace dornave::store
