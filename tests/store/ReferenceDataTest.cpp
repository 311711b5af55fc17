/*
 * Checks that creating a database fills its reference tables, and that the codes cut out of a
 * statistical number can be looked up in them.
 */
#include "StoreTestSupport.h"
#include "domain/app/MasterDataChecks.h"
#include "store/ReferenceRepository.h"

using namespace dornave;
using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

int Count(Database& db, const char* table) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))).toInt();
}

} // namespace

using ReferenceData = StoreTest;

TEST_F(ReferenceData, ANewDatabaseHasItsReferenceTablesFilled) {
    EXPECT_EQ(Count(db, "FEOR"), 485);
    EXPECT_EQ(Count(db, "teaor_2007"), 615);
    EXPECT_EQ(Count(db, "tarsul_2007"), 10);
    const ReferenceRepository reference(db);
    // The name contains commas, so it arrives whole only if the import respects the quotes around
    // the field.
    EXPECT_EQ(reference.feorName("1110"), "Törvényhozó, miniszter, államtitkár"); // quoted in CSV
    EXPECT_EQ(reference.feorName("4111"), "Titkár(nő)");
    EXPECT_EQ(db.scalar("SELECT megnev FROM teaor_2007 WHERE kod = '5813'").toString(),
              "Napilapkiadás");
}

TEST_F(ReferenceData, ARealStatisticalNumberFindsItsCodes) {
    // 32696242 5813 573 01: a newspaper publisher, a non-profit company limited by shares.
    const auto codes = domain::KshLookupCodes(u"32696242581357301");
    // The codes are dereferenced below, so a number that yields none has to end the test here.
    // From this number the lookups use 5813 and 573.
    ASSERT_TRUE(codes);
    const ReferenceRepository reference(db);
    EXPECT_TRUE(reference.teaorExists(QString::fromStdU16String(codes->teaor)));
    EXPECT_TRUE(reference.tarsulExists(QString::fromStdU16String(codes->tarsul)));
    EXPECT_FALSE(reference.teaorExists("8540")); // no TEÁOR'08 class
}
