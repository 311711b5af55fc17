/*
 * Swaps the content of an open database for that of one of its listed backups. The chosen file is
 * opened read-only on a connection of its own and checked, then the current content is backed up,
 * and the replacement comes last. The order matters: a file that fails to open or to pass the
 * check ends the restore before a safety copy is made.
 */
#include "store/Restore.h"

#include "store/Backup.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <algorithm>

namespace dornave::store {

namespace {

const QString kRestoreConnection = QStringLiteral("kVisszatoltes");

// The message tells the user that the database has not changed, so this may only be thrown before
// replaceWith.
StoreError Unusable(StoreError::Reason reason, const QString& name, const QString& why) {
    return StoreError(reason, QStringLiteral("A(z) %1 mentés nem tölthető vissza: %2\nAz "
                                             "adatbázis nem változott.")
                                  .arg(name, why));
}

// Every table with the program's columns in order; the columns of structure upgrades, which come
// last, may be missing.
bool HasProgramStructure(const Database& backup) {
    for (const TableDef& table : Tables()) {
        const QString name = QString::fromLatin1(table.name);
        if (!backup.hasTable(name))
            return false;
        const QStringList held = backup.columnsOf(name);
        const QStringList expected = ColumnNames(table);
        // Gives the smallest column count accepted: gyed_tetelek has 27 columns, 3 of them added
        // by an upgrade, so 24 to 27 pass.
        const auto original = std::count_if(table.columns.begin(), table.columns.end(),
                                            [](const ColumnDef& c) { return !c.addedBy; });
        if (held.size() < original || held.size() > expected.size())
            return false;
        // The size test above keeps expected[i] in range. Comparing by position means that columns
        // may be missing only from the end.
        for (qsizetype i = 0; i < held.size(); ++i)
            if (held[i].compare(expected[i], Qt::CaseInsensitive) != 0)
                return false;
    }
    return true;
}

void Check(const Database& backup, const QString& name) {
    bool whole = false;
    try {
        // The page check runs only once the structure matches; it answers "ok" or describes the
        // problems found.
        whole =
            HasProgramStructure(backup) &&
            backup.scalar(QStringLiteral("PRAGMA quick_check")).toString() == QLatin1String("ok");
    } catch (const StoreError&) {
        // A read that fails here counts as damage, so the caller gets the same error as for a
        // foreign file.
        whole = false;
    }
    if (!whole)
        throw Unusable(StoreError::Reason::NotADatabase, name,
                       QStringLiteral("a fájl sérült, vagy nem a program adatbázisa."));
}

} // namespace

QString RestoreBackup(Database& db, const QString& name, const QString& password) {
    const QList<BackupFile> backups = ListBackups(db.path());
    const auto chosen = std::find_if(backups.begin(), backups.end(),
                                     [&name](const BackupFile& b) { return b.name == name; });
    if (chosen == backups.end())
        throw StoreError(StoreError::Reason::Missing,
                         QStringLiteral("Nincs ilyen mentés: %1").arg(name));
    Database backup(kRestoreConnection);
    try {
        backup.open(chosen->path, password, Database::Access::ReadOnly);
    } catch (const StoreError& e) {
        // Only a wrong password keeps its reason, so that the caller can tell it from a file that
        // is no use.
        throw Unusable(e.reason() == StoreError::Reason::WrongPassword
                           ? StoreError::Reason::WrongPassword
                           : StoreError::Reason::NotADatabase,
                       name, e.message());
    }
    Check(backup, name);
    // If this backup throws, the replacement below is never reached.
    const QString safety = MakeBackup(db, QStringLiteral("visszatoltes elott"));
    db.replaceWith(backup);
    return safety;
}

} // namespace dornave::store
