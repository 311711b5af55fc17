#pragma once

#include <QDateTime>
#include <QString>

namespace dornave::store {

class Database;

// A consistent copy of the open database in the folder `mentes` beside the database file, named
// <database name>_<yyyyMMdd_HHmmss_zzz>_<reason>.db and readable by its owner only. Only the newest
// kBackupsKept copies of this database are kept. Not inside a transaction. Returns the copy's
// path; StoreError on failure (no partial copy is left).
inline constexpr int kBackupsKept = 20;
QString MakeBackup(const Database& db, const QString& reason,
                   const QDateTime& now = QDateTime::currentDateTime());

} // namespace dornave::store
