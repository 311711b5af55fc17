#pragma once

#include "store/Schema.h"

#include <QList>

namespace dornave::store {

class Database;

// The structure upgrades alter, alter2, alter3 and alter2020: each adds the columns of the data
// store that a database of an older structure lacks. Running one again changes nothing.
class StructureUpgrade {
public:
    explicit StructureUpgrade(Database& db) : db_(db) {}

    // Whether every column of the upgrade is there already.
    bool isApplied(Upgrade upgrade) const;
    QList<Upgrade> missing() const; // in the start-up order

    // Adds the missing columns of the upgrade in one transaction; true when it changed the
    // structure.
    bool apply(Upgrade upgrade);
    // Every upgrade in the start-up order (alter2, alter3, alter2020, alter); the ones that
    // changed the structure.
    QList<Upgrade> applyAll();

    // Adds the look-up indexes the database lacks, in one transaction; true when it added one.
    bool addLookupIndexes();

private:
    Database& db_;
};

} // namespace dornave::store
