/*
 * Feeds the renderer rows with one fault each and checks that the whole file is refused with an
 * error naming the record, the field and the kind of fault. The rows start from the good samples
 * of ReportRowsForTest.h, changed by With or Without. Further tests cover deletion records,
 * employer data, the choice of layout by year and the wording of the message. Repeated serials are
 * tested through a function of their own, FindRepeatedSerial, which looks at the rows and renders
 * nothing here.
 */
#include "domain/report/Renderer.h"
#include "domain/report/ReportRowsForTest.h"

#include <gtest/gtest.h>

using namespace dornave::domain::report;
using namespace dornave::domain::report::test;

namespace {

// Takes the column out of a copy of the row, which is not the same as With and an empty value: a
// column that is absent gives MissingColumn, one that is present without a value gives NoValue.
ReportRow Without(ReportRow row, const std::string& column) {
    row.erase(column);
    return row;
}

// Gives the unchanged sample of a kind, to stand in front of the faulty row in the same file.
ReportRow GoodRow(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        return IncapacityRow();
    case CaseKind::Csed:
        return CsedRow();
    case CaseKind::Gyed:
        return GyedRow();
    }
    // Reached only by a value that none of the cases above names.
    return {};
}

} // namespace

// A value that does not fit never yields a record of another length: the file is refused, naming
// the record and the field.
TEST(RenderFault, ValuesThatDoNotFitRefuseTheFile) {
    struct Case {
        const char* name;
        CaseKind kind;
        ReportRow row;
        // Made of the kind, then `ev`, `negyed` and `sorszam` as the row holds them, even when the
        // serial itself is the fault: "4a" gives "CSED 2015/2/4a", and a missing serial leaves
        // nothing after the last slash.
        std::string record;
        std::string field;
        // The cases also fix which fault wins. For a nine-character amount, ten characters are
        // TooLong, eight letters are NotAmount although they are also too short, and the
        // well-formed but short "8123.45" is WrongLength.
        RenderFault fault;
    } cases[] = {
        {"serial above five digits", CaseKind::Incapacity, With(IncapacityRow(), "sorszam", 100000),
         "keresőképtelen 2023/3/100000", "sorszam", RenderFault::TooLong},
        {"serial above four digits", CaseKind::Csed, With(CsedRow(), "sorszam", 10000),
         "CSED 2015/2/10000", "sorszam", RenderFault::TooLong},
        {"amount with too many digits", CaseKind::Incapacity,
         With(IncapacityRow(), "szamf_ossz", 12345678), "keresőképtelen 2023/3/17", "szamf_ossz",
         RenderFault::TooLong},
        {"negative amount", CaseKind::Gyed, With(GyedRow(), "teljossz", -5), "GYED/ÖFD 2014/4/7",
         "teljossz", RenderFault::Negative},
        {"negative serial as text", CaseKind::Csed, With(CsedRow(), "sorszam", "-1"),
         "CSED 2015/2/-1", "sorszam", RenderFault::Negative},
        {"serial that is no number", CaseKind::Csed, With(CsedRow(), "sorszam", "4a"),
         "CSED 2015/2/4a", "sorszam", RenderFault::NotNumber},
        {"daily base of seven characters", CaseKind::Csed, With(CsedRow(), "napalap", "8123.45"),
         "CSED 2015/2/42", "napalap", RenderFault::WrongLength},
        {"daily base of eight characters", CaseKind::Gyed, With(GyedRow(), "napalap", " 9876.54"),
         "GYED/ÖFD 2014/4/7", "napalap", RenderFault::WrongLength},
        {"daily base of ten characters", CaseKind::Csed, With(CsedRow(), "napalap", "  81234.56"),
         "CSED 2015/2/42", "napalap", RenderFault::TooLong},
        {"sick-pay base of six characters", CaseKind::Incapacity,
         With(IncapacityRow(), "tap_alap", "123.45"), "keresőképtelen 2023/3/17", "tap_alap",
         RenderFault::WrongLength},
        {"short TAJ", CaseKind::Incapacity, With(IncapacityRow(), "taj", "12345678"),
         "keresőképtelen 2023/3/17", "taj", RenderFault::WrongLength},
        {"TAJ as a number", CaseKind::Incapacity, With(IncapacityRow(), "taj", 123456788),
         "keresőképtelen 2023/3/17", "taj", RenderFault::WrongType},
        {"three-character relation", CaseKind::Csed, With(CsedRow(), "bizt_jogv_tip", "123"),
         "CSED 2015/2/42", "bizt_jogv_tip", RenderFault::TooLong},
        {"impossible date", CaseKind::Incapacity, With(IncapacityRow(), "ker_veg", "2023-02-30"),
         "keresőképtelen 2023/3/17", "ker_veg", RenderFault::BadDate},
        {"TAJ of letters", CaseKind::Incapacity, With(IncapacityRow(), "taj", "ABCDEFGHI"),
         "keresőképtelen 2023/3/17", "taj", RenderFault::NotDigits},
        {"child's TAJ with a blank", CaseKind::Incapacity,
         With(IncapacityRow(), "gy_taj", "12345678 "), "keresőképtelen 2023/3/17", "gy_taj",
         RenderFault::NotDigits},
        {"child's TAJ with a letter", CaseKind::Gyed, With(GyedRow(), "gytaj", "x23456788"),
         "GYED/ÖFD 2014/4/7", "gytaj", RenderFault::NotDigits},
        {"sick-pay base of letters", CaseKind::Incapacity,
         With(IncapacityRow(), "tap_alap", "abcdefghi"), "keresőképtelen 2023/3/17", "tap_alap",
         RenderFault::NotAmount},
        {"sick-pay base of eight letters", CaseKind::Incapacity,
         With(IncapacityRow(), "tap_alap", "abcdefgh"), "keresőképtelen 2023/3/17", "tap_alap",
         RenderFault::NotAmount},
        {"daily base with a decimal comma", CaseKind::Csed, With(CsedRow(), "napalap", "  8123,45"),
         "CSED 2015/2/42", "napalap", RenderFault::NotAmount},
        {"daily base without its decimals", CaseKind::Gyed, With(GyedRow(), "napalap", "   987654"),
         "GYED/ÖFD 2014/4/7", "napalap", RenderFault::NotAmount},
        {"daily base with a blank among its digits", CaseKind::Csed,
         With(CsedRow(), "napalap", "  81 3.45"), "CSED 2015/2/42", "napalap",
         RenderFault::NotAmount},
        {"day count of letters", CaseKind::Incapacity, With(IncapacityRow(), "hatvan", "abc"),
         "keresőképtelen 2023/3/17", "hatvan", RenderFault::NotNumber},
        {"no serial", CaseKind::Csed, With(CsedRow(), "sorszam", std::nullopt), "CSED 2015/2/",
         "sorszam", RenderFault::NoValue},
        {"column the query did not select", CaseKind::Incapacity,
         Without(IncapacityRow(), "tp_osszeg"), "keresőképtelen 2023/3/17", "tp_osszeg",
         RenderFault::MissingColumn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The good row comes first, so the error must point at the second one, and a record that
        // could be rendered does not save the file.
        const std::vector<ReportRow> rows{GoodRow(c.kind), c.row};
        // All kinds are rendered as a 2015 file, yet the expected labels say 2023 or 2014 where
        // the row does: the label takes its year from the row, not from this argument.
        const auto file = RenderQuarterFile(c.kind, 2015, kEmployer, rows, {});
        ASSERT_FALSE(file.ok());
        EXPECT_EQ(file.error().record, c.record);
        EXPECT_EQ(file.error().field, c.field);
        EXPECT_EQ(file.error().fault, c.fault);
    }
}

// New records, deletion records and the employer's data all go through the same call, and a fault
// in any of the three refuses the file.
TEST(RenderFault, DeletionRecordsAndEmployerDataAreCheckedToo) {
    const std::vector<ReportRow> ok{GyedRow()};
    // Five digits, while the serial of this kind has four places. The good row passed as a new
    // record leaves the deletion row as the only cause, and the label carries "törlő" to tell the
    // two apart.
    const std::vector<ReportRow> wideSerial{With(GyedRow(), "sorszam", 12345)};
    auto file = RenderQuarterFile(CaseKind::Gyed, 2014, kEmployer, ok, wideSerial);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().record, "GYED/ÖFD törlő 2014/4/12345");
    EXPECT_EQ(file.error().field, "sorszam");

    // The list of new records is empty in the next call, so the missing `ev` is found in the
    // deletion row alone.
    const std::vector<ReportRow> noYear{Without(GyedRow(), "ev")};
    file = RenderQuarterFile(CaseKind::Gyed, 2012, kEmployer, {}, noYear);
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().field, "ev");

    // A copy, since `kEmployer` is constant and shared by the tests. The number set below has ten
    // digits instead of eleven.
    EmployerPrefix shortTax = kEmployer;
    shortTax.ado = "1234567890";
    file = RenderQuarterFile(CaseKind::Csed, 2015, shortTax, std::vector{CsedRow()}, {});
    ASSERT_FALSE(file.ok());
    // A fault in the employer's data belongs to no case, so the label is a fixed word without
    // year, quarter or serial.
    EXPECT_EQ(file.error().record, "torzs");
    EXPECT_EQ(file.error().field, "ado");
    EXPECT_EQ(file.error().fault, RenderFault::WrongLength);
}

TEST(RenderFault, YearsBeforeTheFirstLayoutAreRefusedLaterOnesUseTheNewest) {
    // Even with no rows to render, a year without a layout is an error and not an empty file.
    EXPECT_EQ(RenderQuarterFile(CaseKind::Gyed, 2010, kEmployer, {}, {}).error().fault,
              RenderFault::NoLayout);
    EXPECT_EQ(RenderMonthlyFile(2010, kEmployer, {}).error().fault, RenderFault::NoLayout);
    // Years after 2023 must find the same layouts as 2023 itself. A newer layout added for one of
    // these years makes this loop fail, and its years then have to be changed along with it.
    for (int year : {2024, 2026, 2031}) {
        EXPECT_EQ(CaseLayout(CaseKind::Gyed, year), CaseLayout(CaseKind::Gyed, 2023)) << year;
        EXPECT_EQ(DeletionLayout(CaseKind::Gyed, year, 2020),
                  DeletionLayout(CaseKind::Gyed, 2023, 2020))
            << year;
        EXPECT_EQ(MonthlyLayout(year), MonthlyLayout(2023)) << year;
        EXPECT_TRUE(RenderQuarterFile(CaseKind::Gyed, year, kEmployer, {}, {}).ok()) << year;
        EXPECT_TRUE(RenderMonthlyFile(year, kEmployer, {}).ok()) << year;
    }
}

TEST(RenderFault, MessageNamesRecordFieldAndValueAndShortensAHugeValue) {
    std::vector<ReportRow> rows{With(CsedRow(), "sorszam", 10000)};
    auto file = RenderQuarterFile(CaseKind::Csed, 2015, kEmployer, rows, {});
    ASSERT_FALSE(file.ok());
    // The message gives the width of the field and the value in quotes, here five digits for four
    // places.
    EXPECT_EQ(file.error().Message(), "HIBÁS ADAT A JELENTÉSBEN! CSED 2015/2/10000 tétel, sorszam "
                                      "mező (4 karakter): nem fér el a mezőben (\"10000\").");

    // In UTF-8 this letter takes two bytes, so the value is 10000 bytes long. The message keeps
    // the first 80 bytes, which are 40 whole letters, and puts an ellipsis after them; a cut at an
    // odd number of bytes would split a letter.
    std::string huge;
    for (int i = 0; i < 5000; ++i)
        huge += "ő";
    rows = {With(CsedRow(), "napalap", huge)};
    file = RenderQuarterFile(CaseKind::Csed, 2015, kEmployer, rows, {});
    ASSERT_FALSE(file.ok());
    EXPECT_EQ(file.error().Message(), "HIBÁS ADAT A JELENTÉSBEN! CSED 2015/2/42 tétel, napalap "
                                      "mező (9 karakter): nem fér el a mezőben (\"" +
                                          huge.substr(0, 80) + "…\").");
}

// The fund takes a quarter's serials as keys: a record written twice, or two records sharing a
// serial, would be read as one case.
TEST(RenderFault, ASerialThatTwoRecordsOfTheQuarterShareIsRefused) {
    const ReportRow first = With(IncapacityRow(), "sorszam", 18);
    const ReportRow second = With(IncapacityRow(), "sorszam", 19);
    // Serials 17, 18 and 19 occur once each, so no error comes back.
    const std::vector<ReportRow> distinct{IncapacityRow(), first, second};
    EXPECT_FALSE(FindRepeatedSerial(CaseKind::Incapacity, 2023, distinct));

    // The serials run 19, 17, 18, 17, 19. Equal ones never stand side by side, so comparing
    // neighbours in the given order would miss them. Two serials are repeated and the error names
    // 17, which is the lower one and also the first to come round again.
    const std::vector<ReportRow> repeated{second, IncapacityRow(), first, IncapacityRow(), second};
    const auto error = FindRepeatedSerial(CaseKind::Incapacity, 2023, repeated);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message(), "HIBÁS ADAT A JELENTÉSBEN! keresőképtelen 2023/3/17 tétel, "
                                "sorszam mező (5 karakter): több tétel is ezzel a sorszámmal "
                                "szerepel a negyedévben (\"17\").");
}
