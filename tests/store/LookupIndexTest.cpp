/*
 * Asks SQLite for its query plan and checks that look-ups by taj and by FEOR code go through the
 * intended index. It does so for a new database, and again after the indexes have been dropped and
 * StructureUpgrade has put them back.
 */
#include "StoreTestSupport.h"
#include "store/Schema.h"
#include "store/StructureUpgrade.h"

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

// What the engine plans for the look-ups of the entry forms.
QString Plan(Database& db, const QString& sql) {
    // The statement is planned, not run, so the bound "x" need not exist; it only fills the one
    // placeholder each look-up has. Column 3 of the result is the readable step that names the
    // index.
    QSqlQuery q = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, {QStringLiteral("x")});
    QStringList steps;
    while (q.next())
        steps << q.value(3).toString();
    return steps.join(u'\n');
}

struct Lookup {
    QString sql;
    QString index;
};

const Lookup kLookups[] = {
    {QStringLiteral("SELECT nev FROM tetelek WHERE taj = ? ORDER BY ev DESC"), "taj_idx_tetel"},
    {QStringLiteral("SELECT nev FROM tgyes_tetelek WHERE taj = ? ORDER BY ev DESC"),
     "taj_idx_ttetel"},
    {QStringLiteral("SELECT nev FROM gyed_tetelek WHERE taj = ? ORDER BY ev DESC"),
     "taj_idx_gtetel"},
    {QStringLiteral("SELECT FEORMEGN FROM FEOR WHERE FEOR = ? ORDER BY rowid LIMIT 1"), "feor_idx"},
};

bool UsesItsIndex(Database& db, const Lookup& lookup) {
    return Plan(db, lookup.sql).contains(lookup.index);
}

} // namespace

using LookupIndexTest = StoreTest;

TEST_F(LookupIndexTest, ANewDatabaseFindsAPersonAndAFeorCodeThroughAnIndex) {
    for (const Lookup& lookup : kLookups)
        EXPECT_TRUE(UsesItsIndex(db, lookup)) << lookup.sql.toStdString();
}

TEST_F(LookupIndexTest, TheUpgradeAddsTheMissingOnesOnce) {
    for (const LookupIndex& index : LookupIndexes())
        db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index.index)));
    // Shows that the plan does change without the index, so the later checks prove something.
    EXPECT_FALSE(UsesItsIndex(db, kLookups[0]));
    StructureUpgrade upgrade(db);
    // The result tells whether anything was added: true the first time, false once the indexes are
    // there.
    EXPECT_TRUE(upgrade.addLookupIndexes());
    EXPECT_FALSE(upgrade.addLookupIndexes());
    for (const Lookup& lookup : kLookups)
        EXPECT_TRUE(UsesItsIndex(db, lookup)) << lookup.sql.toStdString();
}
