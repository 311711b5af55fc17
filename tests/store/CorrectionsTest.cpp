/*
 * Exercises SearchRecord, MakeCorrectionEntry, StoreCorrectedRecord and DeleteRecord on a real
 * database, once for each case kind. A test builds the period log with Log and the records with
 * Add, calls the operation, then reads back records, correction entries, log rows and backup
 * files. A log row holds year, quarter, last serial used and a closed flag; the row with flag 0 is
 * the open quarter, and what may be searched, corrected or deleted depends on it. The log and the
 * records have to agree on the last serial, which is why both are checked after a change.
 */
#include "store/Corrections.h"
#include "StoreTestSupport.h"
#include "store/CaseRepository.h"
#include "store/CaseTables.h"
#include "store/PeriodLogRepository.h"
#include "store/QtText.h"
#include "store/StoreError.h"

#include <QDir>

using namespace dornave::store;
using namespace dornave::store::testing;
using namespace dornave::domain::correction;
using dornave::ToQString;
using dornave::domain::CaseKind;
using dornave::domain::PeriodLogRow;

namespace {

// One record as the tests write it. A floppy of "1" marks it as reported, the default "0" as not
// yet reported.
struct Stored {
    const char* ev;
    const char* negyed;
    int sorszam;
    const char* floppy = "0";
};

class Corrections : public StoreTest, public ::testing::WithParamInterface<CaseKind> {
protected:
    // The parameter picks the kind, and with it the tables that both repositories work on; what
    // the steps of a test share is the database.
    CaseRepository cases() { return CaseRepository(db, GetParam()); }
    PeriodLogRepository log() { return PeriodLogRepository(db, GetParam()); }

    void Add(std::initializer_list<Stored> records) {
        for (const Stored& r : records)
            cases().append(
                {{"ev", r.ev}, {"negyed", r.negyed}, {"sorszam", r.sorszam}, {"floppy", r.floppy}});
    }
    // The tests pass the rows oldest first, with the open quarter last.
    void Log(std::initializer_list<PeriodLogRow> rows) {
        for (const PeriodLogRow& row : rows)
            ASSERT_TRUE(log().Append(row));
    }
    // Serials 1–9 of 2024: 1–3 in the first quarter, 4–6 in the second, 7–9 in the open third.
    void NineOf2024() {
        Log({{"2024", 1, 3, 1}, {"2024", 2, 6, 1}, {"2024", 3, 9, 0}});
        // Integer division puts three serials in each quarter: 3 gives 2 / 3 + 1 = 1, 4 gives 3 /
        // 3 + 1 = 2 and 9 gives 8 / 3 + 1 = 3. Serials up to 6 are marked as reported, to match
        // the two closed quarters in the log.
        for (int s = 1; s <= 9; ++s)
            cases().append({{"ev", "2024"},
                            {"negyed", QString::number((s - 1) / 3 + 1)},
                            {"sorszam", s},
                            {"floppy", s <= 6 ? "1" : "0"}});
    }
    // Lists the records of 2024 as quarter/serial in serial order, such as "2/4". A record of
    // another year does not show up here.
    QStringList Keys() {
        QStringList keys;
        for (const Row& r : AllRows(db.exec(
                 QStringLiteral("SELECT negyed, sorszam FROM %1 WHERE ev = '2024' ORDER BY sorszam")
                     .arg(cases().table()))))
            keys << r.value(0).toString() + "/" + r.value(1).toString();
        return keys;
    }
    QList<int> LogSerials() {
        QList<int> serials;
        for (const PeriodLogRow& row : log().rows())
            serials << row.sorszam;
        return serials;
    }
    // The key goes in as text, so that empty parts and leading zeros reach SearchRecord as a user
    // would type them.
    SearchResult Search(const char* ev, const char* negyed, const char* sorszam) {
        return SearchRecord(db, GetParam(), {ev, negyed, sorszam});
    }
    // A folder that does not exist yet lists no files, so this gives 0 before the first backup.
    int Backups() { return QDir(dir.filePath("mentes")).entryList(QDir::Files).size(); }
};

} // namespace

TEST_P(Corrections, SearchRefusesOrOffersTheAction) {
    // Open: the first quarter of 2024; the fourth of 2023 is the last closed one.
    Log({{"2023", 3, 5, 1}, {"2023", 4, 8, 1}, {"2024", 1, 1, 0}});
    Add({{"2023", "3", 4, "1"},
         {"2023", "3", 5, "0"},
         {"2023", "4", 7, "1"},
         {"2023", "4", 8, "1"},
         {"2024", "1", 1, "0"}});
    // Without a refusal the record must be found, and only then is action compared.
    struct Case {
        const char *ev, *negyed, *sorszam;
        std::optional<Message> refusal;
        Action action = Action::Modification;
    };
    // No record of 2022 exists either, yet the expected answer for it is the closed year: that
    // check comes before the record is looked up.
    const Case cases[] = {
        {"", "1", "1", kIncomplete},
        {"2024", "", "1", kIncomplete},
        {"2024", "1", "", kIncomplete},
        {"2022", "4", "1", kPreviousYearClosed},
        {"2024", "2", "9", kNoSuchRecord},
        // Reported before the last closed quarter: only a correction.
        {"2023", "3", "4", std::nullopt, Action::Correction},
        {"2023", "3", "04", std::nullopt, Action::Correction},
        // Never reported, or reported in the last closed quarter: changed in place.
        {"2023", "3", "5", std::nullopt, Action::Modification},
        {"2023", "4", "7", std::nullopt, Action::Modification},
        {"2024", "1", "1", std::nullopt, Action::Modification},
    };
    for (const Case& c : cases) {
        const SearchResult found = Search(c.ev, c.negyed, c.sorszam);
        SCOPED_TRACE(std::string(c.ev) + "/" + c.negyed + "/" + c.sorszam);
        EXPECT_EQ(found.refusal, c.refusal);
        EXPECT_EQ(found.found(), !c.refusal);
        if (found.found()) {
            EXPECT_EQ(found.action, c.action);
        }
    }

    // The year before is closed once the second quarter is open.
    db.exec(QStringLiteral("UPDATE %1 SET zart = 1").arg(TablesFor(GetParam()).log));
    Log({{"2024", 2, 1, 0}});
    // The same key was offered as a correction above, while the first quarter of 2024 was still
    // open.
    EXPECT_EQ(Search("2023", "3", "4").refusal, kPreviousYearClosed);
}

TEST_P(Corrections, AnEntryIsFoundWhateverZerosItsSerialCarries) {
    Log({{"2024", 2, 0, 0}});
    Add({{"2024", "1", 5, "1"}, {"2024", "1", 7, "1"}});
    // An imported entry with leading zeros.
    db.exec(QStringLiteral("INSERT INTO %1 (ev, negyed, sorszam, k_floppy, k_ev, k_nev) VALUES "
                           "('2024', '1', '00007', '0', '2024', '2')")
                .arg(TablesFor(GetParam()).corrections));
    // The entry holds '00007' and the record 7, so both spellings are found only if serials are
    // compared as numbers and not as text.
    EXPECT_EQ(Search("2024", "1", "7").refusal, kAlreadyCorrected);
    EXPECT_EQ(Search("2024", "1", "007").refusal, kAlreadyCorrected);

    // This entry is made by the code itself, unlike the imported one, and must be found just as
    // well under "05".
    ASSERT_EQ(MakeCorrectionEntry(db, GetParam(), {2024, 1, 5}), std::nullopt);
    EXPECT_EQ(Search("2024", "1", "05").refusal, kAlreadyCorrected);
    // A record never gets a second entry, nor is it deleted under its entry.
    EXPECT_EQ(MakeCorrectionEntry(db, GetParam(), {2024, 1, 5}), kAlreadyCorrected);
    EXPECT_EQ(MakeCorrectionEntry(db, GetParam(), {2024, 1, 7}), kAlreadyCorrected);
    EXPECT_EQ(DeleteRecord(db, GetParam(), {2024, 1, 7}), kAlreadyCorrected);
    // One imported entry and one made for serial 5; the refused calls added nothing.
    EXPECT_EQ(cases().corrections().size(), 2);
}

TEST_P(Corrections, CorrectionEntryNamesTheOpenPeriod) {
    Log({{"2023", 3, 1, 1}, {"2023", 4, 1, 1}, {"2024", 1, 0, 0}});
    Add({{"2023", "3", 1, "1"}});
    // The open log row is 2024/1, so the entry gets k_ev 2024 and k_nev 1, while ev, negyed and
    // sorszam keep pointing to the corrected record of 2023. Its k_floppy starts at 0, not yet
    // reported.
    ASSERT_EQ(MakeCorrectionEntry(db, GetParam(), {2023, 3, 1}), std::nullopt);
    const QList<Row> entries = cases().corrections();
    ASSERT_EQ(entries.size(), 1);
    const Row& e = entries.first();
    EXPECT_EQ(QStringList({e.value("ev").toString(), e.value("negyed").toString(),
                           e.value("sorszam").toString(), e.value("k_floppy").toString(),
                           e.value("k_ev").toString(), e.value("k_nev").toString()}),
              QStringList({"2023", "3", "1", "0", "2024", "1"}));
}

TEST_P(Corrections, CorrectedRecordAndEntryAreStoredTogether) {
    Log({{"2023", 3, 1, 1}, {"2023", 4, 1, 1}, {"2024", 1, 0, 0}});
    Add({{"2023", "3", 1, "1"}});
    // Does what a caller's callback has to do: store the new record and then move the log on, here
    // from 0 to 1.
    const auto appendNew = [this] {
        cases().append({{"ev", "2024"}, {"negyed", "1"}, {"sorszam", 1}, {"floppy", "0"}});
        log().RecordStored();
    };
    // The new record fails: no entry either.
    EXPECT_THROW(StoreCorrectedRecord(db, GetParam(), {2023, 3, 1},
                                      [&] {
                                          appendNew();
                                          // Thrown after the record and the log row were written,
                                          // so only a rollback of both can give the counts
                                          // expected below.
                                          throw StoreError(StoreError::Reason::Engine, "x");
                                      }),
                 StoreError);
    EXPECT_EQ(cases().count(), 1);
    EXPECT_TRUE(cases().corrections().isEmpty());
    // The next serial is the open row's serial plus one: 0 + 1 here, and 1 + 1 once the record is
    // stored.
    EXPECT_EQ(log().NextSerial(), 1);

    StoreCorrectedRecord(db, GetParam(), {2023, 3, 1}, appendNew);
    EXPECT_EQ(cases().count(), 2);
    EXPECT_EQ(cases().corrections().size(), 1);
    EXPECT_EQ(log().NextSerial(), 2);

    // The entry cannot be made twice: the second new record goes back out with it.
    EXPECT_THROW(StoreCorrectedRecord(db, GetParam(), {2023, 3, 1}, appendNew), StoreError);
    EXPECT_EQ(cases().count(), 2);
    EXPECT_EQ(log().NextSerial(), 2);
}

TEST_P(Corrections, DeletionRenumbersTheYearAcrossQuartersAndLowersTheLog) {
    NineOf2024();
    // Without serial 5, 6 becomes 5 and stays in the second quarter, while 7–9 become 6–8 in the
    // third. The first quarter's log row keeps its 3; the later ones drop from 6 to 5 and from 9
    // to 8.
    ASSERT_EQ(DeleteRecord(db, GetParam(), {2024, 2, 5}), std::nullopt);
    EXPECT_EQ(Keys(), QStringList({"1/1", "1/2", "1/3", "2/4", "2/5", "3/6", "3/7", "3/8"}));
    EXPECT_EQ(LogSerials(), QList<int>({3, 5, 8}));
    // A deletion that goes through leaves one backup file; the refused ones in the next test leave
    // none.
    EXPECT_EQ(Backups(), 1);

    // The last serial: nothing moves.
    ASSERT_EQ(DeleteRecord(db, GetParam(), {2024, 3, 8}), std::nullopt);
    EXPECT_EQ(Keys(), QStringList({"1/1", "1/2", "1/3", "2/4", "2/5", "3/6", "3/7"}));
    EXPECT_EQ(LogSerials(), QList<int>({3, 5, 7}));
    EXPECT_EQ(log().NextSerial(), 8);
    EXPECT_EQ(Backups(), 2);
}

TEST_P(Corrections, DeletionIsRefusedOutsideTheOpenAndThePreviousQuarter) {
    NineOf2024();
    Add({{"2023", "4", 1, "1"}});
    struct Case {
        dornave::domain::RecordKey key;
        Message refusal;
    };
    // With the third quarter of 2024 open, only it and the second allow deletion, so the first two
    // keys fail on their quarter. The last key is in the open quarter but has no record, which
    // gives a different message.
    const Case cases[] = {
        {{2024, 1, 2}, kClosedQuarter},
        {{2023, 4, 1}, kClosedQuarter},
        {{2024, 3, 12}, kDeleteFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeleteRecord(db, GetParam(), c.key), c.refusal) << c.key.sorszam;
    EXPECT_EQ(Keys().size(), 9);
    EXPECT_EQ(LogSerials(), QList<int>({3, 6, 9}));
    EXPECT_EQ(Backups(), 0);
}

TEST_P(Corrections, RenumberingKeepsTheLogAtTheLastSerialUsed) {
    struct Case {
        const char* name;
        QList<PeriodLogRow> rows;
        QList<Stored> records;
        dornave::domain::RecordKey deleted;
        QList<int> serials; // the log's rows afterwards
        QStringList keys;
    };
    // Some results worked through: deleting the only record, 121, sets the log back to 120, not to
    // 0. With log rows 2, 3, 3 and record 3 deleted, the open row also drops to 2, although it has
    // no record of its own. With records 1, 2, 4, 5 and record 1 deleted, the rest become 1, 3, 4,
    // so the gap stays but sits one lower.
    const Case table[] = {
        // The first serial of a year: the smallest serial is read after the move.
        {"first of the year",
         {{"2024", 1, 4, 0}},
         {{"2024", "1", 1}, {"2024", "1", 2}, {"2024", "1", 3}, {"2024", "1", 4}},
         {2024, 1, 1},
         {3},
         {"1/1", "1/2", "1/3"}},
        // Stored newest first: the unique key never sees two records on one serial.
        {"stored out of order",
         {{"2024", 1, 4, 0}},
         {{"2024", "1", 4}, {"2024", "1", 3}, {"2024", "1", 2}, {"2024", "1", 1}},
         {2024, 1, 2},
         {3},
         {"1/1", "1/2", "1/3"}},
        // The only record: the log falls back to the serial before it.
        {"only record", {{"2024", 1, 1, 0}}, {{"2024", "1", 1}}, {2024, 1, 1}, {0}, {}},
        {"only record after a set-up",
         {{"2024", 3, 121, 0}},
         {{"2024", "3", 121}},
         {2024, 3, 121},
         {120},
         {}},
        // The open row lies beyond the year's last quarter with records.
        {"open row after the last quarter with records",
         {{"2024", 1, 2, 1}, {"2024", 2, 3, 1}, {"2024", 3, 3, 0}},
         {{"2024", "1", 1}, {"2024", "1", 2}, {"2024", "2", 3}},
         {2024, 2, 3},
         {2, 2, 2},
         {"1/1", "1/2"}},
        // A gap of the year's own moves down with the serials after the deleted one.
        {"gap",
         {{"2024", 1, 5, 0}},
         {{"2024", "1", 1}, {"2024", "1", 2}, {"2024", "1", 4}, {"2024", "1", 5}},
         {2024, 1, 1},
         {4},
         {"1/1", "1/3", "1/4"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Cleared with plain SQL, since DeleteRecord would renumber, check the quarter and write
        // backups between the cases.
        db.exec(QStringLiteral("DELETE FROM %1").arg(cases().table()));
        db.exec(QStringLiteral("DELETE FROM %1").arg(TablesFor(GetParam()).log));
        for (const PeriodLogRow& row : c.rows)
            ASSERT_TRUE(log().Append(row));
        // Records are stored in the order listed. With 4, 3, 2, 1 and serial 2 deleted, moving 4
        // to 3 before 3 has become 2 would put two records on one serial.
        for (const Stored& r : c.records)
            Add({r});
        ASSERT_EQ(DeleteRecord(db, GetParam(), c.deleted), std::nullopt);
        EXPECT_EQ(LogSerials(), c.serials);
        EXPECT_EQ(Keys(), c.keys);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, Corrections,
                         ::testing::Values(CaseKind::Incapacity, CaseKind::Csed, CaseKind::Gyed));
