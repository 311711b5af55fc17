/*
 * Checks how an incapacity record is turned into a table row and back. IncapacityColumns gives the
 * column values, which appendRow stores through CaseRepository; IncapacityRecords then finds,
 * appends or updates records by their key of year, quarter and serial. Most tests bypass
 * IncapacityRecords when storing, so they can plant rows it would not write itself, with other
 * codes or with the reported flag set. The test of new records also needs an open period in the
 * log, because storing one advances the log's serial.
 */
#include "store/IncapacityRecords.h"

#include "StoreTestSupport.h"
#include "domain/incapacity/IncapacityTestRecords.h"
#include "store/CaseRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"

using namespace dornave;
using domain::CaseKind;
using domain::IncapacityRecord;
using namespace domain::testing;

namespace {

class IncapacityRecordRowTest : public store::testing::StoreTest {
protected:
    // Takes the map by value because it sets floppy itself. The "1" replaces whatever the caller
    // passed and marks the row as reported, which the update test relies on.
    void appendRow(QVariantMap values) {
        values.insert("floppy", "1");
        store::CaseRepository(db, CaseKind::Incapacity).append(values);
    }
    // Meant for tests with a single row: it returns the first one, or a default Row when the table
    // is empty.
    store::Row storedRow() {
        return store::CaseRepository(db, CaseKind::Incapacity).all().value(0);
    }
};

// Fills gy_taj and gy_szul_dat, which are stored as NULL for SickLeaveCase, and has a name with an
// accented letter, so the round trip covers those columns with real values.
IncapacityRecord ChildCase() {
    IncapacityRecord r = SickPayCase();
    r.tap_jel = 5;
    r.gy_taj = "111111110";
    r.gy_szul_dat = "2019.05.06";
    r.nev = "Kiss Éva";
    return r;
}

// passz_nap must not be 0 here: a stored 0 loads as no value, and the comparison with the original
// would fail.
IncapacityRecord PassiveCase() {
    IncapacityRecord r = AccidentCase();
    r.akt_passz = 3;
    r.passz_nap = 4;
    r.szamf_ossz = 1200;
    return r;
}

TEST_F(IncapacityRecordRowTest, RecordsComeBackAsTheyWereStored) {
    const IncapacityRecord cases[] = {SickPayCase(), SickLeaveCase(), AccidentCase(), ChildCase(),
                                      PassiveCase()};
    int serial = 0;
    // The record is copied because its serial is changed. The sample records must belong to
    // quarter 1 of 2023, as find() looks for them there.
    for (IncapacityRecord r : cases) {
        r.key.sorszam = ++serial;
        appendRow(store::IncapacityColumns(r));
        const auto back = store::IncapacityRecords(db).find({2023, 1, serial});
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, r) << "serial " << serial;
    }
}

TEST_F(IncapacityRecordRowTest, StoredFormsOfTheColumns) {
    IncapacityRecord r = SickLeaveCase();
    // The amount 142550 is in hundredths and is stored as 1425.50, padded on the left to the nine
    // characters of the column.
    r.tap_alap = BaseText(142550);
    appendRow(store::IncapacityColumns(r));
    const store::Row row = storedRow();
    EXPECT_EQ(row.value("szul_dat").toString(), "1980-01-01");
    EXPECT_EQ(row.value("ker_kezd").toString(), "2023-02-01");
    // A missing choice in akt_passz or tap_jel is stored as "0" and missing passive days as 0,
    // while the columns in the loop below become NULL. The loading side must treat both forms as
    // empty.
    EXPECT_EQ(row.value("akt_passz").toString(), "0");
    EXPECT_EQ(row.value("tap_jel").toString(), "0");
    EXPECT_EQ(row.value("tap_alap").toString(), "  1425.50");
    EXPECT_EQ(row.value("passz_nap").toInt(), 0);
    for (const char* empty : {"nev", "feor_kod", "gy_taj", "gy_szul_dat", "egyeb_jogv", "ell_tip"})
        EXPECT_TRUE(row.value(empty).isNull()) << empty;
}

// Converted data may hold codes the lists no longer have; they load as no choice, so that saving
// can never turn them into another list entry.
TEST_F(IncapacityRecordRowTest, CodesWithoutListEntryLoadAsNoChoice) {
    // The pointer to member lets one loop check different fields of the record. The stored value
    // 17 has a list entry and loads as 17; 12 has none and loads as no value.
    struct Case {
        const char* column;
        QVariant stored;
        std::optional<int> IncapacityRecord::*field;
        std::optional<int> loaded;
    } cases[] = {
        {"bizt_jogv_tip", "12", &IncapacityRecord::bizt_jogv_tip, std::nullopt},
        {"bizt_jogv_tip", "10", &IncapacityRecord::bizt_jogv_tip, std::nullopt},
        {"bizt_jogv_tip", "17", &IncapacityRecord::bizt_jogv_tip, 17},
        {"nem", "3", &IncapacityRecord::nem, std::nullopt},
        {"akt_passz", "0", &IncapacityRecord::akt_passz, std::nullopt},
        {"tap_jel", "0", &IncapacityRecord::tap_jel, std::nullopt},
        {"tap_jel", "9", &IncapacityRecord::tap_jel, 9},
        {"passz_nap", 0, &IncapacityRecord::passz_nap, std::nullopt},
        {"passz_nap", QVariant(), &IncapacityRecord::passz_nap, std::nullopt},
        {"passz_nap", 5, &IncapacityRecord::passz_nap, 5},
    };
    int serial = 0;
    for (const Case& c : cases) {
        QVariantMap values = store::IncapacityColumns(SickPayCase());
        values.insert("sorszam", ++serial);
        // Must come after the sample values are filled in, since insert() replaces the valid code
        // already in the map.
        values.insert(c.column, c.stored);
        appendRow(values);
        const auto loaded = store::IncapacityRecords(db).find({2023, 1, serial});
        ASSERT_TRUE(loaded);
        EXPECT_EQ((*loaded).*c.field, c.loaded)
            << c.column << " " << c.stored.toString().toStdString();
    }
}

TEST_F(IncapacityRecordRowTest, NewRecordAndTheLogsSerialGoTogether) {
    store::PeriodLogRepository log(db, CaseKind::Incapacity);
    // Opens quarter 1 of 2023 with serial 0, so the first record moves the log to 1. It gets
    // floppy "0", not yet reported.
    ASSERT_TRUE(log.AppendPeriod("2023", 1, 0));
    store::IncapacityRecords(db).append(SickPayCase());
    EXPECT_EQ(log.qEv()->sorszam, 1);
    EXPECT_EQ(storedRow().value("floppy").toString(), "0");

    log.naplo("2023", 1); // no open period: the serial cannot advance, so nothing is stored
    IncapacityRecord next = SickPayCase();
    next.key.sorszam = 2;
    EXPECT_THROW(store::IncapacityRecords(db).append(next), store::StoreError);
    // The count is still 1, so the failed append left no row behind without a matching serial in
    // the log.
    EXPECT_EQ(store::CaseRepository(db, CaseKind::Incapacity).count(), 1);
}

TEST_F(IncapacityRecordRowTest, UpdateRewritesTheRecordAndKeepsItsReportedFlag) {
    IncapacityRecord r = PassiveCase();
    appendRow(store::IncapacityColumns(r));
    r.passz_nap = 6;
    r.nev = "Nagy Ödön";
    // The row is found by its key, which r still carries, and the result is the number of rows
    // changed. The floppy value "1" set by appendRow must survive, unlike in append(), which
    // writes "0".
    EXPECT_EQ(store::IncapacityRecords(db).update(r), 1);
    const store::Row row = storedRow();
    EXPECT_EQ(row.value("passz_nap").toInt(), 6);
    EXPECT_EQ(row.value("nev").toString(), "Nagy Ödön");
    EXPECT_EQ(row.value("floppy").toString(), "1");
}

} // namespace
