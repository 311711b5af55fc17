/*
 * Renders quarterly report records of three kinds and compares them with layouts written out by
 * hand. RenderQuarterFile takes new rows and withdrawn rows as separate lists and returns one
 * rendered record for each row; the kind, the year of the file and the list a row comes from
 * decide the layout. RenderRecord is also called directly with a chosen layout to look at single
 * fields. Both can fail, so the tests check the result before reading its value.
 */
#include "domain/report/ExpectedRecordsForTest.h"
#include "domain/report/Renderer.h"

#include <gtest/gtest.h>

using namespace dornave::domain::report;
using namespace dornave::domain::report::test;

namespace {

// The year is that of the file; the row brings its own year and quarter, so a deletion may concern
// an older record.
struct RecordCase {
    const char* name;
    CaseKind kind;
    int year;
    bool deletion;
    ReportRow row;
    std::string expected;
    std::size_t length;
};

} // namespace

TEST(CaseRecord, MatchesTheHandWrittenLayouts) {
    // The lengths show what the layouts add. GYED of 2014 has two one-character fields more than
    // 2013, 125+2=127; 2012 has two nine-character amounts instead, 125+18=143. GYED deletions
    // carry both, 127+18=145, except in the 2013 file, which has no amounts. A CSED deletion drops
    // the sex code, 116-1=115.
    const RecordCase cases[] = {
        {"incapacity", CaseKind::Incapacity, 2023, false, IncapacityRow(),
         kPrefix + "3" + "00017" + kIncapacityTail + "5" + kIncapacityDays, 143},
        {"incapacity deletion of 2023 Q3 in a 2024 file", CaseKind::Incapacity, 2024, true,
         IncapacityRow(), kPrefix + "3" + "00017" + kIncapacityTail + "7" + kIncapacityDays, 143},
        {"CSED 2014", CaseKind::Csed, 2014, false, CsedRow(),
         kPrefix + "2" + "0042" + "1" + kCsedPerson + "2" + kCsedRest, 116},
        {"CSED 2015", CaseKind::Csed, 2015, false, CsedRow(),
         kPrefix + "2" + "0042" + "1" + kCsedPerson + "2" + kCsedRest, 116},
        {"CSED with a sex code", CaseKind::Csed, 2015, false, With(CsedRow(), "Nem", "1"),
         kPrefix + "2" + "0042" + "1" + kCsedPerson + "1" + kCsedRest, 116},
        {"CSED deletion", CaseKind::Csed, 2015, true, CsedRow(),
         kPrefix + "2" + "0042" + "3" + kCsedPerson + kCsedRest, 115},
        {"GYED 2014", CaseKind::Gyed, 2014, false, GyedRow(),
         kPrefix + "4" + "0007" + "2" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + kGyedEnd,
         127},
        {"GYED 2013", CaseKind::Gyed, 2013, false, GyedRow(),
         kPrefix + "4" + "0007" + "2" + kGyedPerson + "1" + kGyedPayment + kGyedEnd, 125},
        {"GYED 2012", CaseKind::Gyed, 2012, false, GyedRow(),
         kPrefix + "4" + "0007" + "2" + kGyedPerson + "1" + kGyedPayment + "  1111.11" +
             "  2222.22" + kGyedEnd,
         143},
        {"GYED deletion 2014", CaseKind::Gyed, 2014, true, GyedRow(),
         kPrefix + "4" + "0007" + "3" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + "     0.00" +
             "     0.00" + kGyedEnd,
         145},
        {"GYED deletion 2013", CaseKind::Gyed, 2013, true, GyedRow(),
         kPrefix + "4" + "0007" + "3" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + kGyedEnd,
         127},
        {"GYED deletion 2012 of a 2010 record", CaseKind::Gyed, 2012, true,
         With(GyedRow(), "ev", "2010"),
         kPrefix + "4" + "0007" + "3" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + "  1111.11" +
             "  2222.22" + kGyedEnd,
         145},
        {"GYED deletion 2011 of a 2008 record", CaseKind::Gyed, 2011, true,
         With(GyedRow(), "ev", "2008"),
         kPrefix + "4" + "0007" + "3" + "1" + kGyedPerson + "2" + "1" + kGyedPayment + "     0.00" +
             "     0.00" + kGyedEnd,
         145},
        {"GYED deletion without EXTRA and IKER", CaseKind::Gyed, 2014, true,
         With(With(GyedRow(), "EXTRA", std::nullopt), "IKER", std::nullopt),
         kPrefix + "4" + "0007" + "3" + " " + kGyedPerson + " " + "1" + kGyedPayment + "     0.00" +
             "     0.00" + kGyedEnd,
         145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the table first: a slip in a hand-written expectation shows up here and not as a
        // difference in rendering.
        ASSERT_EQ(c.expected.size(), c.length);
        // A span does not own its rows, so this vector has to live through the call.
        const std::vector<ReportRow> rows{c.row};
        const std::span<const ReportRow> none;
        // The argument position is what tells a new record from a deletion; the other list is
        // passed empty.
        const auto file = c.deletion ? RenderQuarterFile(c.kind, c.year, kEmployer, none, rows)
                                     : RenderQuarterFile(c.kind, c.year, kEmployer, rows, none);
        ASSERT_TRUE(file.ok()) << file.error().Message();
        ASSERT_EQ(file.value().size(), 1u);
        EXPECT_EQ(file.value()[0].text, c.expected);
        EXPECT_EQ(file.value()[0].layout->length, static_cast<int>(c.length));
    }
}

TEST(CaseRecord, BlankAndShortValuesKeepTheRecordLength) {
    // Absent texts become blanks, absent passive days become "000", and short values are moved to
    // the right, as in " 1" and " 12345.67". None of this may shift the fields that follow.
    struct FieldCase {
        const char* name;
        ReportRow row;
        std::size_t pos; // counted from 1
        std::string expected;
    } cases[] = {
        {"no FEOR code", With(IncapacityRow(), "feor_kod", std::nullopt), 62, "    "},
        {"empty FEOR code", With(IncapacityRow(), "feor_kod", ""), 62, "    "},
        {"child TAJ", With(IncapacityRow(), "gy_taj", "456789015"), 108, "456789015"},
        {"child birth date", With(IncapacityRow(), "gy_szul_dat", Ymd(2020, 2, 29)), 117,
         "20200229"},
        {"no other relation", With(IncapacityRow(), "egyeb_jogv", std::nullopt), 125, " "},
        {"no benefit type", With(IncapacityRow(), "ell_tip", std::nullopt), 135, " "},
        {"two-digit relation", With(IncapacityRow(), "bizt_jogv_tip", "10"), 59, "10"},
        {"relation stored with a blank", With(IncapacityRow(), "bizt_jogv_tip", "1 "), 59, " 1"},
        {"eight-character daily base", With(IncapacityRow(), "tap_alap", "12345.67"), 126,
         " 12345.67"},
        {"nine-character daily base", With(IncapacityRow(), "tap_alap", "123456.78"), 126,
         "123456.78"},
        {"no passive days", With(IncapacityRow(), "passz_nap", std::nullopt), 104, "000"},
        {"serial as text", With(IncapacityRow(), "sorszam", "17"), 40, "00017"},
        {"widest serial", With(IncapacityRow(), "sorszam", 99999), 40, "99999"},
    };
    const Layout& layout = *CaseLayout(CaseKind::Incapacity, 2023);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = RenderRecord(layout, kEmployer, c.row);
        ASSERT_TRUE(record.ok()) << record.error().Message();
        // Fatal and ahead of the substr, which throws when its start lies past the end of the
        // text.
        ASSERT_EQ(record.value().text.size(), 143u);
        // Table positions count from 1 and substr from 0: the serial at position 40 starts at
        // index 39.
        EXPECT_EQ(record.value().text.substr(c.pos - 1, c.expected.size()), c.expected);
    }
}

TEST(CaseRecord, QuarterFileHoldsNewRecordsThenDeletionsInTheGivenOrder) {
    // Serial 18 stands before 17, so any sorting by serial would show in the result.
    const std::vector<ReportRow> rows{With(IncapacityRow(), "sorszam", 18), IncapacityRow()};
    const std::vector<ReportRow> withdrawn{With(IncapacityRow(), "negyed", "1")};
    const auto file = RenderQuarterFile(CaseKind::Incapacity, 2023, kEmployer, rows, withdrawn);
    ASSERT_TRUE(file.ok()) << file.error().Message();
    ASSERT_EQ(file.value().size(), 3u);
    // Index 38 holds the quarter, followed by the five-digit serial: "3" and "00018". The
    // withdrawn row keeps its own quarter "1" in the same file.
    EXPECT_EQ(file.value()[0].text.substr(38, 6), "300018");
    EXPECT_EQ(file.value()[1].text.substr(38, 6), "300017");
    EXPECT_EQ(file.value()[2].text.substr(38, 6), "100017");
    // The character after the two-character relation type is "5" in a new record and "7" in a
    // deletion.
    EXPECT_EQ(file.value()[2].text[60], '7');
    // The label names the record by year, quarter and serial, here without the padding used in the
    // text.
    EXPECT_EQ(file.value()[2].record, "keresőképtelen törlő 2023/1/17");

    const auto empty = RenderQuarterFile(CaseKind::Csed, 2023, kEmployer, {}, {});
    // Two empty lists are a valid request and give a file without records.
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().empty());
}
