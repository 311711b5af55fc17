/*
 * Checks which cover letters a run yields and what they say, by storing an employer, cases and
 * correction entries, building the letters and reading them back from a PDF.
 */
#include "print/RunCoverLetters.h"

#include "domain/report/ReportRowsForTest.h"
#include "files/ReportRunData.h"
#include "print/PdfText.h"
#include "store/StoreTestSupport.h"

using namespace dornave;
using namespace dornave::files::test;
using namespace dornave::domain::report::test;
using domain::CaseKind;

namespace {

class RunCoverLettersTest : public store::testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        AddEmployer(db);
        AddCase(db, CaseKind::Incapacity, IncapacityRow()); // 2023/3
        // The same case in quarter 2; it must stay out of the one new item that the letter for
        // quarter 3 reports.
        AddCase(db, CaseKind::Incapacity, With(IncapacityRow(), "negyed", "2"));
        // The last two values are the year and quarter the entry was made in, and deletions are
        // counted by those. The entries for 2023/1 and 2022/4 make up the 2 of quarter 3, while
        // the third, for a record of 2023/3 but made in 2023/4, is left out.
        AddCorrection(db, CaseKind::Incapacity, "2023", "1", 5, "2023", "3");
        AddCorrection(db, CaseKind::Incapacity, "2022", "4", 9, "2023", "3");
        AddCorrection(db, CaseKind::Incapacity, "2023", "3", 1, "2023", "4");
        AddCase(db, CaseKind::Gyed, With(With(GyedRow(), "ev", "2023"), "negyed", "3"));
    }
    const QDateTime now{QDate(2023, 10, 2), QTime(8, 0)};
};

} // namespace

// The figures are the quarter's records and the entries made in it, whatever was written.
TEST_F(RunCoverLettersTest, QuarterlyRunGetsBothLettersWithTheQuarterFigures) {
    const auto letters = print::RunCoverLetters(db, 2023, print::ReportPeriod::Quarter, 3, now);

    // Fatal, because the indexing below needs both letters.
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].name, "kisero_negyedeves");
    EXPECT_EQ(letters[1].name, "kisero_havi");
    print::test::ExpectTexts(
        print::test::Rendered(letters[0].report),
        {"ÖSSZESÍTŐ JELENTÉS A 2023. 3. NEGYEDÉV", "MUNKÁLTATÓ NEVE: Próba Kft.",
         "Jelentés adatok (Keresőképtelen esetek) JELENTETT ÚJ TÉTELEK SZÁMA: 1 TÖRLŐ TÉTELEK "
         "SZÁMA: 2 KELETKEZETT FÁJL MÉRETE: 435 byte",
         "Jelentés adatok (CSED) JELENTETT ÚJ TÉTELEK SZÁMA: 0 TÖRLŐ TÉTELEK SZÁMA: 0 KELETKEZETT "
         "FÁJL MÉRETE: 0 byte",
         "Jelentés adatok (GYED) JELENTETT ÚJ TÉTELEK SZÁMA: 1 TÖRLŐ TÉTELEK SZÁMA: 0 KELETKEZETT "
         "FÁJL MÉRETE: 129 byte"});
    print::test::ExpectTexts(print::test::Rendered(letters[1].report), {"2023. 3."});
}

// Here the 9 is a month, where the quarterly run passes 3 as a quarter; it is printed with two
// digits.
TEST_F(RunCoverLettersTest, MonthlyRunGetsTheMonthlyLetterAlone) {
    const auto letters = print::RunCoverLetters(db, 2023, print::ReportPeriod::Month, 9, now);

    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].name, "kisero_havi");
    print::test::ExpectTexts(print::test::Rendered(letters[0].report),
                             {"2023. 09.", "MUNKÁLTATÓ NEVE: Próba Kft."});
}
