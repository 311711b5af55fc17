/*
 * Writes five incapacity rows that differ in year, akt_passz and passz_nap, then checks which of
 * them FaultyIncapacityRecords returns. A row counts as faulty when it belongs to 2003, has
 * akt_passz 3 and has no passive days, whether stored as 0 or left empty.
 */
#include "store/FaultyRecords.h"

#include "store/CaseRepository.h"
#include "store/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;

TEST(FaultyRecords, PassiveSwitchOf2003WithoutPassiveDays) {
    // Declared before db, so the folder outlives the database object whose file lies in it.
    QTemporaryDir dir;
    store::Database db("faulty-records-test");
    db.create(dir.filePath("stat7.db"), "pelmor");
    store::CaseRepository cases(db, domain::CaseKind::Incapacity);
    struct Row {
        const char* ev;
        int sorszam;
        const char* akt_passz;
        QVariant passz_nap;
    } rows[] = {
        {"2003", 1, "3", QVariant()}, // empty passive days: given 0, then faulty
        {"2003", 2, "3", 0},          // faulty
        {"2003", 3, "3", 5},          // passive days given
        {"2003", 4, "1", QVariant()}, // active: given 0, not faulty
        {"2004", 1, "3", 0},          // another year
    };
    for (const Row& r : rows)
        cases.append({{"ev", r.ev},
                      {"negyed", "1"},
                      {"sorszam", r.sorszam},
                      {"taj", "123456788"},
                      {"akt_passz", r.akt_passz},
                      {"passz_nap", r.passz_nap},
                      {"floppy", "0"}});

    // The call also changes the table: empty passz_nap values become 0, in the active row 4 too,
    // which is why no NULL is left at the end.
    const QList<store::Row> faulty = store::FaultyIncapacityRecords(db);
    ASSERT_EQ(faulty.size(), 2);
    EXPECT_EQ(faulty[0].value("sorszam").toInt(), 1);
    EXPECT_EQ(faulty[1].value("sorszam").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tetelek WHERE passz_nap IS NULL").toInt(), 0);
}
