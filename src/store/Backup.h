#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace dornave::store {

class Database;

// A consistent copy of the open database in the folder `mentes` beside the database file, named
// <database name>_<yyyyMMdd_HHmmss_zzz>_<reason>.db and readable by its owner only. The copy is
// written under a temporary name and renamed into place only once it opens and holds every table
// of the program, so a file under a backup name is always whole; leftovers of interrupted copies
// go at the next backup. Of the copies that pass that check, only the newest kBackupsKept of this
// database are kept, by the time in their names; a name whose time does not parse or lies after
// the new copy's is neither counted nor removed. Not inside a transaction. Returns the copy's
// path; StoreError on failure (no partial copy is left).
inline constexpr int kBackupsKept = 20;
QString MakeBackup(const Database& db, const QString& reason,
                   const QDateTime& now = QDateTime::currentDateTime());

// MakeBackup's copy of the database at `dbPath` without the pruning, read through a connection
// of its own: for a caller that goes on reading meanwhile on another thread, and prunes beside
// its own work. The caller holds no write transaction on the file.
struct UnprunedBackup {
    QString path;
    QDateTime madeAt; // the time in its name
};
UnprunedBackup MakeUnprunedBackup(const QString& dbPath, const QString& reason,
                                  const QDateTime& now = QDateTime::currentDateTime());
// Keeps the newest kBackupsKept copies of the database at `dbPath` made up to `upTo`, as
// MakeBackup does. Never throws; safe on another thread.
void PruneBackups(const QString& dbPath, const QDateTime& upTo);

// A backup of a database, as its name tells it.
struct BackupFile {
    QString name; // file name in `mentes`
    QString path; // absolute
    QDateTime madeAt;
    QString reason; // the name's reason part, '_' shown as a blank
    qint64 size = 0;
};

// The backups of the database at `dbPath` whose names parse, newest first.
QList<BackupFile> ListBackups(const QString& dbPath);

// Whether the file opens as an SQLite database holding every table of the program and its
// password hash; `thorough` also reads every page (PRAGMA quick_check). Never throws; safe on
// another thread.
bool HoldsProgramTables(const QString& path, bool thorough);

} // namespace dornave::store
