#pragma once

class QSqlDatabase;

namespace dornave::store {

// SQLite's own lower(), upper(), LIKE and text order know only ASCII. Registered on every
// connection (never used in the schema, so the file stays readable by plain SQLite tools):
//   begins_with(text, prefix)  1 when text begins with prefix, letters compared without regard to
//                          case ("éva" matches "Éva"), 0 otherwise, NULL for NULL text;
//   COLLATE hu             Hungarian alphabetical order.
void RegisterTextFunctions(const QSqlDatabase& connection);

} // namespace dornave::store
