#pragma once

#include "store/StoreError.h"

#include <QString>

class QSqlError;
struct sqlite3;

namespace dornave::store {

// A failure of the database engine as a clerk reads it: what happened and what to do, in
// Hungarian. The engine's own English never reaches the user; of its text only the names of a
// refusing constraint are kept. `code` is SQLite's result code (an extended one is read by its
// primary part).
StoreError EngineError(int code, const QString& engineText);
// The failure Qt's driver reported, and the last failure on an engine handle.
StoreError EngineError(const QSqlError& error);
StoreError EngineError(sqlite3* db);
// A result code met without a handle to ask, with the engine's text for it.
StoreError EngineError(int code);

// A failure of the file system (errno) on `path`, in the same words: what happened and what to
// do. `what` says what could not be done, e.g. "A mentés nem hozható létre".
StoreError FileSystemError(const QString& what, const QString& path, int errnum);

} // namespace dornave::store
