/*
 * Runs the period log's rules against a real database, once for each of the three case kinds. A
 * test plants rows by raw SQL, or adds them through the repository, then calls the repository and
 * compares what it returns with the expected rows. A row is a year, a quarter, the last serial
 * given out and a closed flag, so {"2023", 3, 40, 0} is an open quarter whose next serial is 41.
 * Each step uses a new repository object, so the expected values have to come through the database
 * and not from something an object remembered.
 */
#include "StoreTestSupport.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"

using namespace dornave::store;
using namespace dornave::store::testing;
using dornave::domain::CaseKind;
using dornave::domain::PeriodLogRow;

namespace {

class PeriodLog : public StoreTest, public ::testing::WithParamInterface<CaseKind> {
protected:
    PeriodLogRepository log() { return PeriodLogRepository(db, GetParam()); }
    // Rows as they stand in the file, bypassing the log's own rules.
    void Put(const PeriodLogRow& r) {
        // Only values can be bound to a placeholder, so the table name has to be spliced into the
        // SQL text.
        db.exec(QStringLiteral("INSERT INTO %1 (ev, negyed, sorszam, zart) VALUES (?, ?, ?, ?)")
                    .arg(QString::fromLatin1(dornave::domain::TablesOf(GetParam()).log.data())),
                {QString::fromStdString(r.ev), r.negyed, r.sorszam, r.zart});
    }
};

} // namespace

TEST_P(PeriodLog, ClosingAFourthQuarterOpensTheNextYearAtSerialOne) {
    Put({"2023", 3, 40, 1});
    Put({"2023", 4, 57, 0});
    const auto closing = log().ClosePeriod(QStringLiteral("2023"), 4);
    EXPECT_TRUE(closing.found);
    // The 57 of the closed quarter is dropped: a new year is stored with 0, and 0 + 1 gives the
    // first serial.
    EXPECT_EQ(closing.appended, (PeriodLogRow{"2024", 1, 0, 0}));
    EXPECT_EQ(log().qEv(), (PeriodLogRow{"2024", 1, 0, 0}));
    EXPECT_EQ(log().NextSerial(), 1);
    EXPECT_EQ(log().qell(QStringLiteral("2023"), 4)->zart, 1);
}

TEST_P(PeriodLog, ClosingAnotherQuarterCarriesTheSerialOn) {
    Put({"2023", 2, 40, 0});
    EXPECT_EQ(log().ClosePeriod(QStringLiteral("2023"), 2).appended,
              (PeriodLogRow{"2023", 3, 40, 0}));
    EXPECT_EQ(log().NextSerial(), 41);
}

TEST_P(PeriodLog, TheFollowingPeriodComesFromTheClosedRowNotTheLatest) {
    // The latest row is quarter 4, and going on from it would give 2024, quarter 1 at serial 0.
    // Going on from the closed row gives quarter 2 at serial 5.
    Put({"2023", 4, 30, 1});
    Put({"2023", 1, 5, 0});
    EXPECT_EQ(log().ClosePeriod(QStringLiteral("2023"), 1).appended,
              (PeriodLogRow{"2023", 2, 5, 0}));
}

TEST_P(PeriodLog, ClosingWhileAnotherRowIsOpenAppendsNothing) {
    Put({"2023", 2, 40, 1});
    Put({"2023", 3, 44, 0});
    const auto closing =
        log().ClosePeriod(QStringLiteral("2023"), 2); // a re-run of a closed quarter
    EXPECT_TRUE(closing.found);
    EXPECT_FALSE(closing.appended);
    EXPECT_EQ(log().rowCount(), 2);
}

TEST_P(PeriodLog, ClosingAnUnknownQuarterChangesNothing) {
    Put({"2023", 2, 40, 0});
    const auto closing = log().ClosePeriod(QStringLiteral("2022"), 4);
    EXPECT_FALSE(closing.found);
    EXPECT_FALSE(closing.appended);
    EXPECT_EQ(log().rows(), (QList<PeriodLogRow>{{"2023", 2, 40, 0}}));
}

TEST_P(PeriodLog, SetUpPeriodGivesTheSerialAfterTheTypedOne) {
    EXPECT_TRUE(log().AppendPeriod(QStringLiteral("2023"), 3, 120));
    EXPECT_EQ(log().rows(), (QList<PeriodLogRow>{{"2023", 3, 120, 0}}));
    EXPECT_EQ(log().NextSerial(), 121);
}

TEST_P(PeriodLog, RecordsStoredOneAfterTheOtherGetConsecutiveSerials) {
    ASSERT_TRUE(log().AppendPeriod(QStringLiteral("2024"), 1, 0));
    for (int expected = 1; expected <= 3; ++expected) {
        // NextSerial only reads; RecordStored raises the stored number. With 0 stored, the first
        // pass expects 1 and then stores 1.
        EXPECT_EQ(log().NextSerial(), expected);
        log().RecordStored();
    }
    EXPECT_EQ(log().qEv()->sorszam, 3);
}

TEST_P(PeriodLog, ALogWithAnOpenRowNeverGetsASecondOne) {
    // Quarter 3 is not logged yet, so the open row alone is the ground for both refusals.
    Put({"2023", 2, 40, 0});
    EXPECT_FALSE(log().AppendPeriod(QStringLiteral("2023"), 3, 40));
    EXPECT_FALSE(log().AppendNextPeriod());
    EXPECT_EQ(log().openRowCount(), 1);
    EXPECT_EQ(log().rowCount(), 1);
}

TEST_P(PeriodLog, AppendNextPeriodFollowsTheLatestRowWhenNoneIsOpen) {
    // Planted out of order: 2022/4 comes last and has the highest serial, yet 2023/3 counts as the
    // latest, because the year and then the quarter decide.
    Put({"2023", 1, 12, 1});
    Put({"2023", 3, 40, 1});
    Put({"2022", 4, 90, 1});
    EXPECT_EQ(log().qkontroll(), (PeriodLogRow{"2023", 3, 40, 1}));
    EXPECT_EQ(log().AppendNextPeriod(), (PeriodLogRow{"2023", 4, 40, 0}));
    EXPECT_EQ(log().NextSerial(), 41);
}

TEST_P(PeriodLog, AnEmptyLogHasNoOpenPeriodAndNoNextOne) {
    EXPECT_FALSE(log().qEv());
    EXPECT_FALSE(log().qkontroll());
    EXPECT_FALSE(log().NextSerial());
    EXPECT_FALSE(log().AppendNextPeriod());
    EXPECT_EQ(log().rowCount(), 0);
    try {
        log().RecordStored();
        ADD_FAILURE() << "stored without an open period";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), StoreError::Reason::Refused);
    }
}

TEST_P(PeriodLog, AQuarterIsNeverLoggedTwice) {
    Put({"2023", 3, 40, 1});
    // No row is open here, so the refusal can only come from the quarter being logged already.
    EXPECT_FALSE(log().AppendPeriod(QStringLiteral("2023"), 3, 0));
    // Closing the quarter before it would append (2023, 3) again: the close stands, no duplicate.
    Put({"2023", 2, 30, 0});
    const auto closing = log().ClosePeriod(QStringLiteral("2023"), 2);
    EXPECT_TRUE(closing.found);
    EXPECT_FALSE(closing.appended);
    EXPECT_EQ(log().rowCount(), 2);
}

TEST_P(PeriodLog, KindsKeepTheirOwnLogs) {
    Put({"2023", 2, 40, 0});
    for (CaseKind other : dornave::domain::kAllCaseKinds) {
        if (other != GetParam()) {
            EXPECT_FALSE(PeriodLogRepository(db, other).qEv());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PeriodLog,
                         ::testing::Values(CaseKind::Incapacity, CaseKind::Csed, CaseKind::Gyed));
