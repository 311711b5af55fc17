#pragma once

#include <QString>

namespace dornave::store {

class Database;

// Returns the database to its backup `name` (a file name listed by ListBackups). The backup is
// checked first — it opens with `password`, holds the program's tables with their columns (a
// backup taken before a structure upgrade may lack the upgrade's columns) and every page reads —
// then the current database is itself backed up, and the content is replaced in one transaction of
// the engine, so an interruption leaves the database as it was. Returns the path of the backup
// of the replaced content. StoreError when nothing was replaced: Missing for an unknown name,
// NotADatabase or WrongPassword for a damaged or foreign file.
QString RestoreBackup(Database& db, const QString& name, const QString& password);

// What the window and the batch command tell after a restore, naming the backup of the state
// that was replaced.
inline QString RestoreDoneText(const QString& safetyBackupName) {
    return QStringLiteral("A mentés visszatöltése kész. A visszatöltés előtti állapot mentése: %1")
        .arg(safetyBackupName);
}

} // namespace dornave::store
