/*
 * Checks the single row of company data and the look-ups in the reference tables. Saving company
 * data replaces the row already there, so first() returns the latest values, and a reference code
 * is found only when the whole code matches.
 */
#include "StoreTestSupport.h"
#include "store/MasterDataRepository.h"
#include "store/ReferenceRepository.h"

using namespace dornave::store;
using namespace dornave::store::testing;

using MasterDataStore = StoreTest;

TEST_F(MasterDataStore, SavingTwiceKeepsOneRowWithTheFlagSet) {
    MasterDataRepository torzs(db);
    EXPECT_FALSE(torzs.first());
    // The flag kif is passed as 0 in both calls, yet it must read back as 1: save() sets it
    // itself.
    torzs.save({"15735667218", "0001834215", "15735667000000000", "Első Kft.", "Budapest", 0});
    torzs.save({"15735667218", "0001834215", "15735667310911318", "ŐRSÉGI FAFELDOLGOZÓ KFT.",
                "9941 Őriszentpéter, Fő út 1.", 0});
    EXPECT_EQ(torzs.count(), 1);
    const auto data = torzs.first();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ksh_szam, "15735667310911318");
    EXPECT_EQ(data->nev, "ŐRSÉGI FAFELDOLGOZÓ KFT.");
    EXPECT_EQ(data->kif, 1);
    EXPECT_EQ(torzs.qTorzs().size(), 1);
}

TEST_F(MasterDataStore, ReferenceLookupsMatchWholeCodes) {
    // Clears the rows a new database comes with, so only the ones inserted below can match and
    // feor() returns exactly one.
    for (const char* table : {"FEOR", "teaor_2007", "tarsul_2007"})
        db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    db.exec(QStringLiteral("INSERT INTO teaor_2007 VALUES ('3109', 'Egyéb bútor gyártása')"));
    db.exec(
        QStringLiteral("INSERT INTO tarsul_2007 VALUES ('113', 'Korlátolt felelősségű társaság')"));
    db.exec(QStringLiteral("INSERT INTO FEOR VALUES ('Bútorasztalos', '7223')"));
    ReferenceRepository ref(db);
    EXPECT_TRUE(ref.teaorExists("3109"));
    // "310" is the beginning of the stored 3109, so a search by prefix would wrongly find it.
    EXPECT_FALSE(ref.teaorExists("310"));
    EXPECT_TRUE(ref.tarsulExists("113"));
    EXPECT_FALSE(ref.tarsulExists("3109"));
    EXPECT_EQ(ref.feorName("7223"), "Bútorasztalos");
    // The text is compared as a plain code, quotes included, so it finds nothing instead of
    // matching each row.
    EXPECT_FALSE(ref.feorName("' OR '1'='1"));
    EXPECT_EQ(ref.feor().size(), 1);
}
