/*
 * Prints case lists from a test database and checks the text of the resulting PDF. The fixture
 * stores the employer, two incapacity cases and a correction, then each test renders a list for
 * one case kind with its own filter and order. The childcare test adds its own record first, since
 * the fixture stores none of that kind.
 */
#include "print/CaseListReport.h"
#include "print/PdfText.h"
#include "store/CaseRepository.h"
#include "store/MasterDataRepository.h"
#include "store/StoreTestSupport.h"

#include <QDate>

using namespace dornave;
using namespace dornave::print;
using namespace dornave::print::test;
using domain::CaseKind;
using domain::lists::ListFilter;
using domain::lists::ListOrder;

namespace {

class CaseListReportTest : public store::testing::StoreTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before db is used to save anything.
        StoreTest::SetUp();
        store::MasterDataRepository(db).save(
            {"12345676123", "0000001234", "12345678123411301", "Őrségi Fűrész Kft.", "Cím", 1});
        store::CaseRepository cases(db, CaseKind::Incapacity);
        // The base amount is stored with leading blanks and a decimal point, and the list must
        // show it as 1425,00 FT; the plain 9975 prints without decimals.
        cases.append({{"ev", "2023"},
                      {"negyed", "1"},
                      {"sorszam", 1},
                      {"taj", "123456788"},
                      {"nev", "Kovács Éva"},
                      {"ker_kezd", QDate(2023, 1, 5)},
                      {"ker_veg", QDate(2023, 1, 10)},
                      {"tap_alap", "  1425.00"},
                      {"tp_osszeg", 9975},
                      {"floppy", "1"}});
        cases.append({{"ev", "2023"}, {"negyed", "1"}, {"sorszam", 2}, {"nev", "Nagy Ödön"}});
        // The first three values repeat the year, quarter and serial of the first case, so the
        // correction belongs to Kovács Éva.
        cases.appendCorrection({"2023", "1", 1, "0", "2023", "2"});
    }
    // A fixed print time keeps the footer predictable: 2024.05.06 10:11:12, with month and day
    // padded to two digits.
    const QDateTime printedAt{QDate(2024, 5, 6), QTime(10, 11, 12)};
};

} // namespace

TEST_F(CaseListReportTest, TheIncapacityListCarriesHeadingsRecordsAndFooter) {
    // The lower-case prefix must still find Kovács Éva and leave out Nagy Ödön; the filter also
    // puts the Szűrt lista mark on the page.
    const auto pdf = Rendered(CaseListReport(db, CaseKind::Incapacity, {.nevPrefix = "kov"},
                                             ListOrder::YearQuarterSerial, printedAt));
    EXPECT_EQ(pdf.pages, 1);
    ExpectTexts(pdf,
                {"Dornave for Windows V7.96", "Keresőképtelenségi esetek negyedéves jelentése",
                 "Nyilvántartási szám: 0000001234", "Név: Őrségi Fűrész Kft.", "Szűrt lista",
                 "Kovács Éva", "Keresőképtelenség ideje", "2023.01.05-2023.01.10", "1425,00 FT",
                 "9975 FT", "Korrekció éve:", "Negyedéve:", "Készült: 2024.05.06 10:11:12",
                 "1. oldal", "*2009.08.01-je előtt kezdődött eseteknél"});
    EXPECT_FALSE(pdf.text.contains("Nagy Ödön"));
}

TEST_F(CaseListReportTest, AnUnfilteredChildcareListHasNoFilterMarkAndNoRateNote) {
    store::CaseRepository(db, CaseKind::Gyed)
        .append({{"ev", "2023"},
                 {"negyed", "2"},
                 {"sorszam", 1},
                 {"nev", "Kiss Anna"},
                 {"gyedfk", QDate(2023, 4, 1)},
                 {"gyedfv", QDate(2023, 6, 30)}});
    // An empty filter and no ordering: the mark must be missing, and so must the note about cases
    // begun before 2009.08.01, which the incapacity list carries.
    const auto pdf = Rendered(CaseListReport(db, CaseKind::Gyed, {}, ListOrder::None, printedAt));
    ExpectTexts(pdf, {"GYED negyedéves jelentése", "Kiss Anna", "Folyósítás ideje",
                      "2023.04.01-2023.06.30", "1. oldal"});
    EXPECT_FALSE(pdf.text.contains("Szűrt lista"));
    EXPECT_FALSE(pdf.text.contains("2009.08.01"));
}
