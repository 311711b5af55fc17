#pragma once

#include "store/Schema.h"

#include <QList>
#include <QString>

#include <functional>

namespace dornave::store {

class Database;
class OlderDatabase;

// Texts of the maintenance jobs, shown by the window and printed by the batch commands.
inline const QString kTableRefreshed = QStringLiteral(" FRISSÍTÉSE KÉSZ!");
inline const QString kRefreshEnd = QStringLiteral("VÉGE!");

// What "Indexelés" found or did for one unique key.
struct IndexOutcome {
    enum class State {
        Present, // the table had the key already
        Added,
        Failed, // duplicate keys or a failure of the engine; `reason` says which
    };

    const UniqueKey* key = nullptr;
    State state = State::Failed;
    QString reason;

    bool done() const { return state != State::Failed; }
};

// Whether the table has a unique index on exactly the key's columns, whatever its name.
bool HasUniqueKey(const Database& db, const UniqueKey& key);

// Indexelés: adds every unique key the database lacks, each on its own, in the order of
// UniqueKeys(); a key that cannot be added is reported and the others are still tried. The
// database is backed up before the first key is added. StoreError only when the backup fails.
QList<IndexOutcome> AddUniqueKeys(Database& db);

// What a refresh tells as it goes.
struct RefreshEvents {
    std::function<void(const QString& table, int rows)> tableStarted;
    std::function<void(int copied)> rowCopied;
    std::function<void(const QString& line)> logged; // a line of the refresh log
};

// Frissítés: replaces each table of the reference database (FEOR, teaor_2007, tarsul_2007 …) in
// the main database with the reference's rows, copied by position, one transaction per table, and
// logs "<table> FRISSÍTÉSE KÉSZ!" after each and "VÉGE!" at the end. Refused before anything is
// changed (StoreError::Reason::Refused): the main database itself, a file holding case, correction,
// period-log, master-data or monthly tables, a table the main database lacks or with more columns
// than its own. The database is backed up before the first table is replaced. A table whose copy
// fails stays as it was and ends the refresh (StoreError); the tables before it stay replaced.
void RefreshReferenceTables(Database& db, const OlderDatabase& reference,
                            const RefreshEvents& events = {});

} // namespace dornave::store
