/*
 * Checks the way of a childcare record between the form and the database: from the form's text to
 * columns, and back to a record opened for modification. Appending writes the record and moves the
 * serial in the period log, and both must happen or neither; updating leaves the log alone. The
 * tests look at the table and the log through their own repositories, so that they do not rely on
 * the class they check.
 */
#include "store/ChildcareRecords.h"

#include "domain/childcare/RecordCheck.h"

#include "StoreTestSupport.h"
#include "store/CaseRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"

using namespace dornave;
using namespace dornave::store;
using domain::CaseKind;
using domain::EntryMode;
using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

// A record as the form holds it, chosen for its awkward values: no name, a blank date mask for the
// end of payment, amounts with a decimal comma and uneven padding, and a third daily base left
// unset. Its serial 7 follows the 6 of the log that SetUp opens.
ChildcareRecord Gyed() {
    ChildcareRecord rec;
    rec.kind = ChildcareKind::Gyed;
    rec.key = {2023, 4, 7};
    rec.statusz = "2";
    rec.taj = "123456788";
    rec.nem = "2";
    rec.szul_dat = "1990.05.05";
    rec.bizt_jogv_tip = 9;
    rec.jogvisz = "1";
    rec.gytaj = "111111110";
    rec.gyeszul = "2023.01.10";
    rec.fk = "2023.03.01";
    rec.fv = "    .  .  ";
    rec.ujra = "2";
    rec.vissza = true;
    rec.napalap = " 9880";
    rec.napalap2 = "  10000,5";
    rec.jovtip = "4";
    rec.visszaossz = 1200;
    rec.teljossz = 250000;
    rec.extra = "2";
    rec.iker = "1";
    rec.munkavk = "2022.02.01";
    return rec;
}

class ChildcareRecordsTest : public store::testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Appending needs an open period, so the log starts with 2023/4 at serial 6.
        PeriodLogRepository(db, CaseKind::Gyed).AppendPeriod("2023", 4, 6);
    }
    // Needs an open period, as the result of qEv is used without a check.
    int logSerial() { return PeriodLogRepository(db, CaseKind::Gyed).qEv()->sorszam; }
};

TEST_F(ChildcareRecordsTest, StoredRowsLoadAsTheFormOpensThemForModification) {
    ChildcareRecords(db, ChildcareKind::Gyed).append(Gyed());
    EXPECT_EQ(logSerial(), 7);
    const QList<Row> rows = CaseRepository(db, CaseKind::Gyed).find({2023, 4, 7});
    ASSERT_EQ(rows.size(), 1);
    const Row& row = rows.first();
    // An empty name and a blank date mask are stored as null.
    EXPECT_TRUE(row.value("nev").isNull());
    EXPECT_TRUE(row.value("gyedfv").isNull());
    // Amounts are stored as text nine characters wide, aligned right, with a point and two
    // decimals: " 9880" becomes "  9880.00", and the unset third base becomes a padded 0.00.
    EXPECT_EQ(row.value("napalap").toString(), "  9880.00");
    EXPECT_EQ(row.value("napalap2").toString(), " 10000.50");
    EXPECT_EQ(row.value("napalap3").toString(), "     0.00");
    EXPECT_EQ(row.value("bizt_jogv_tip").toString(), "9");
    EXPECT_EQ(row.value("vissza").toString(), "1");
    EXPECT_EQ(row.value("MUNKAVK").toString(), "2022-02-01");

    const ChildcareRecord loaded = ChildcareRecordFromRow(row, ChildcareKind::Gyed);
    EXPECT_EQ(loaded.mode, EntryMode::Modification);
    EXPECT_EQ(loaded.key.ev, 2023);
    EXPECT_EQ(loaded.key.negyed, 4);
    EXPECT_EQ(loaded.nev, "");
    EXPECT_EQ(loaded.fk, "2023.03.01");
    EXPECT_EQ(loaded.fv, "    .  .  ");
    // The width stays and the point turns back into the form's comma, so the text differs from the
    // " 9880" first entered.
    EXPECT_EQ(loaded.napalap, "  9880,00");
    EXPECT_EQ(loaded.napalap2, " 10000,50");
    EXPECT_EQ(loaded.bizt_jogv_tip, 9);
    EXPECT_TRUE(loaded.vissza);
    EXPECT_EQ(loaded.visszaossz, 1200);
    EXPECT_EQ(loaded.extra, "2");
    EXPECT_EQ(loaded.munkavk, "2022.02.01");
    EXPECT_EQ(loaded.napok, 0); // no end of payment
    // Mode "4": the limits that leaving the calculation-mode field sets, of the report year while
    // the payment runs.
    EXPECT_EQ(loaded.mode4, (domain::childcare::Mode4Limits{1546667, 0, 0}));

    // Rewritten in place from a changed record; the log stays.
    ChildcareRecord changed = loaded;
    changed.nev = "Nagy Anna";
    changed.fv = "2023.10.31";
    EXPECT_EQ(ChildcareRecords(db, ChildcareKind::Gyed).update(changed), 1);
    const Row updated = CaseRepository(db, CaseKind::Gyed).find({2023, 4, 7}).first();
    EXPECT_EQ(updated.value("nev").toString(), "Nagy Anna");
    EXPECT_EQ(updated.value("gyedfv").toString(), "2023-10-31");
    EXPECT_EQ(updated.value("floppy").toString(), "0");
    // Both ends count: March to October 2023 has 31+30+31+30+31+31+30+31 = 245 days.
    EXPECT_EQ(ChildcareRecordFromRow(updated, ChildcareKind::Gyed).napok, 245);
    EXPECT_EQ(logSerial(), 7);
}

TEST_F(ChildcareRecordsTest, CodesWithoutListItemLoadAsNoChoiceAndFailTheCheck) {
    const char* const nemMissing = "A \"NEM\" nincs kitöltve";
    const char* const jogvMissing = "A biztosítási jogviszony nincs kitöltve!";
    struct Case {
        const char* nem;
        const char* jogv;
        std::string loadedNem;
        std::optional<int> loadedJogv;
    };
    // Each row gives the stored codes and what they load as: 3 and 0 are no choice for nem, and 0,
    // 7 and 10 none for the insurance code. One bad code does not affect the other, as the pair 1
    // and 7 shows.
    const Case cases[] = {
        {"2", "9", "2", 9},
        {"3", "9", "", 9},
        {"0", "0", "", std::nullopt},
        {"1", "7", "1", std::nullopt},
        {"2", "10", "2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nem) + "/" + c.jogv);
        // Frees the key for the next round; in the first there is nothing to remove yet.
        CaseRepository(db, CaseKind::Gyed).remove({2023, 4, 7});
        // Written through the plain repository, so that the codes reach the table as they are and
        // the log is not involved.
        QVariantMap values = ChildcareColumns(Gyed());
        values.insert("nem", c.nem);
        values.insert("bizt_jogv_tip", c.jogv);
        values.insert("floppy", "0");
        CaseRepository(db, CaseKind::Gyed).append(values);
        const ChildcareRecord loaded =
            ChildcareRecords(db, ChildcareKind::Gyed).find({2023, 4, 7}).value();
        EXPECT_EQ(loaded.nem, c.loadedNem);
        EXPECT_EQ(loaded.bizt_jogv_tip, c.loadedJogv);
        const auto lines = domain::childcare::CheckChildcareRecord(loaded).lines;
        const auto has = [&lines](const char* line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        // The message must appear exactly when the code was lost on loading, so a good code is
        // checked for its absence too.
        EXPECT_EQ(has(nemMissing), c.loadedNem.empty());
        EXPECT_EQ(has(jogvMissing), !c.loadedJogv);
    }
}

TEST_F(ChildcareRecordsTest, FailedAppendLeavesTableAndLogAsTheyWere) {
    struct Case {
        const char* name;
        void (*spoil)(ChildcareRecord&);
    } cases[] = {
        {"no start of payment", [](ChildcareRecord& r) { r.fk = "    .  .  "; }},
        {"impossible end", [](ChildcareRecord& r) { r.fv = "2023.02.30"; }},
        {"daily base too long", [](ChildcareRecord& r) { r.napalap3 = "1234567"; }},
    };
    // The period is still open here, so the failure comes from the spoiled value. The third has
    // seven digits, which with ".00" makes ten characters where stored amounts have nine.
    for (const Case& c : cases) {
        ChildcareRecord rec = Gyed();
        c.spoil(rec);
        EXPECT_THROW(ChildcareRecords(db, ChildcareKind::Gyed).append(rec), StoreError) << c.name;
    }
    // No open period: the row appended first is rolled back.
    PeriodLogRepository(db, CaseKind::Gyed).naplo("2023", 4);
    // This record is sound, as the first test stores it; what fails is the step in the log.
    EXPECT_THROW(ChildcareRecords(db, ChildcareKind::Gyed).append(Gyed()), StoreError);
    EXPECT_EQ(CaseRepository(db, CaseKind::Gyed).count(), 0);
    // Still 6: the serial 7 of the failed records was not taken up.
    EXPECT_EQ(PeriodLogRepository(db, CaseKind::Gyed).qell("2023", 4)->sorszam, 6);
}

} // namespace
