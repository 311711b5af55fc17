/*
 * Runs StructureUpgrade on a database built in the older structure and compares the resulting
 * columns with the expected schema. Each fixture test builds its own file from pre-upgrade.sql, so
 * an upgrade applied in one test does not reach the next. A separate test covers a newly created
 * database, which has nothing to upgrade.
 */
#include "ExpectedSchema.h"
#include "StoreTestSupport.h"
#include "store/StoreError.h"
#include "store/StructureUpgrade.h"

#include <QSqlQuery>

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

// Keeps the order of the expected schema, so comparisons with columnsOf() check position as well
// as name.
QStringList ExpectedNames(const QString& table) {
    QStringList names;
    for (const ExpectedColumn& c : Expected(table).columns)
        names << c.name;
    return names;
}

class OlderStructure : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes GoogleTest skip the test body.
        ASSERT_TRUE(dir.isValid());
        CreateFromScript(dir.filePath(QStringLiteral("regi.db")),
                         QStringLiteral("pre-upgrade.sql"));
        db.open(dir.filePath(QStringLiteral("regi.db")), kPassword);
    }
    // Declared before db, so it is destroyed after it and the directory outlives the Database
    // object.
    QTemporaryDir dir;
    Database db;
};

} // namespace

TEST_F(OlderStructure, LacksEveryUpgradeUntilTheyRunThenHasTheFullColumnLists) {
    StructureUpgrade upgrade(db);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(upgrade.missing(), (QList<Upgrade>{Upgrade::Alter2, Upgrade::Alter3,
                                                 Upgrade::Alter2020, Upgrade::Alter}));

    EXPECT_EQ(upgrade.applyAll(), (QList<Upgrade>{Upgrade::Alter2, Upgrade::Alter3,
                                                  Upgrade::Alter2020, Upgrade::Alter}));
    EXPECT_TRUE(upgrade.missing().isEmpty());
    for (const char* table : {"tgyes_tetelek", "gyed_tetelek", "havi"})
        EXPECT_EQ(db.columnsOf(QLatin1String(table)), ExpectedNames(QLatin1String(table))) << table;

    // A second run changes nothing.
    EXPECT_TRUE(upgrade.applyAll().isEmpty());
    for (Upgrade u : kAllUpgrades)
        EXPECT_FALSE(upgrade.apply(u)) << UpgradeName(u).toStdString();
    EXPECT_EQ(db.columnsOf(QStringLiteral("havi")).size(), 137);
}

TEST_F(OlderStructure, EachUpgradeAddsOnlyItsOwnColumns) {
    StructureUpgrade upgrade(db);
    EXPECT_TRUE(upgrade.apply(Upgrade::Alter2));
    // Leaves out the last 12 of the 137 columns, which come from the other upgrades.
    EXPECT_EQ(db.columnsOf(QStringLiteral("havi")),
              ExpectedNames(QStringLiteral("havi")).mid(0, 125));
    EXPECT_EQ(upgrade.missing(),
              (QList<Upgrade>{Upgrade::Alter3, Upgrade::Alter2020, Upgrade::Alter}));
    // Applied ahead of Alter3 and Alter2020: an upgrade does not depend on those listed before it.
    EXPECT_TRUE(upgrade.apply(Upgrade::Alter));
    EXPECT_EQ(db.columnsOf(QStringLiteral("tgyes_tetelek")).last(), QStringLiteral("Nem"));
    EXPECT_EQ(upgrade.missing(), (QList<Upgrade>{Upgrade::Alter3, Upgrade::Alter2020}));
}

TEST_F(OlderStructure, KeepsTheRowsWithNullInTheAddedColumnsWhoseWidthsAreEnforced) {
    StructureUpgrade(db).applyAll();
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT taj, napalap3, EXTRA, IKER, MUNKAVK FROM gyed_tetelek"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("062288150"));
    // The two leading spaces are part of the stored text, nine characters in all, and must survive
    // the upgrade.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("  4600.00"));
    EXPECT_TRUE(q.value(2).isNull() && q.value(3).isNull() && q.value(4).isNull());
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT Nem FROM tgyes_tetelek")).isNull());
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT OFD_KFT FROM havi")).isNull());

    // These updates have no WHERE; a width or format check only runs for a row being changed, so
    // each table needs at least one row.
    EXPECT_THROW(db.exec(QStringLiteral("UPDATE havi SET OFD_KFT = '1234567890'")), StoreError);
    EXPECT_THROW(db.exec(QStringLiteral("UPDATE tgyes_tetelek SET Nem = '12'")), StoreError);
    EXPECT_THROW(db.exec(QStringLiteral("UPDATE gyed_tetelek SET MUNKAVK = '2023.06.01'")),
                 StoreError);
    EXPECT_NO_THROW(db.exec(QStringLiteral("UPDATE gyed_tetelek SET MUNKAVK = '2023-06-01'")));
}

TEST(Upgrade, AFreshDatabaseNeedsNone) {
    QTemporaryDir dir;
    Database db;
    db.create(dir.filePath(QStringLiteral("uj.db")), kPassword);
    StructureUpgrade upgrade(db);
    EXPECT_TRUE(upgrade.missing().isEmpty());
    EXPECT_TRUE(upgrade.applyAll().isEmpty());
}
