/*
 * Renders `havi` rows and compares the outcome with texts written out by hand. One test checks
 * whole files for three years whose layouts differ; the next changes one column at a time and cuts
 * that field back out of the record by the layout's position and width. The last passes no rows at
 * all.
 */
#include "domain/report/ExpectedRecordsForTest.h"
#include "domain/report/Renderer.h"

#include <gtest/gtest.h>

using namespace dornave::domain::report;
using namespace dornave::domain::report::test;

TEST(MonthlyRecord, MatchesTheHandWrittenLayouts) {
    struct Case {
        int year;
        std::string expected;
    } cases[] = {
        {2020, ExpectedHaviRecord(2020, "202006")},
        {2019, ExpectedHaviRecord(2019, "201906")},
        {2013, ExpectedHaviRecord(2013, "201306")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const std::vector<ReportRow> rows{HaviRow(std::to_string(c.year) + "06")};
        const auto file = RenderMonthlyFile(c.year, kEmployer, rows);
        ASSERT_TRUE(file.ok()) << file.error().Message();
        // Ends the test unless there is exactly one record, since the lines below index it.
        ASSERT_EQ(file.value().size(), 1u);
        EXPECT_EQ(file.value()[0].text, c.expected);
        // The label joins `TARGYHO` and `FOGL_JELL`, so the 2020 row reads "havi 202006/1".
        EXPECT_EQ(file.value()[0].record, "havi " + std::to_string(c.year) + "06/1");
    }
    EXPECT_EQ(MonthlyLayout(2020)->length, 807);
    EXPECT_EQ(MonthlyLayout(2019)->length, 732);
    EXPECT_EQ(MonthlyLayout(2013)->length, 682);
}

TEST(MonthlyRecord, CountersFollowTheSignRule) {
    // A minus sign takes the first place and zeros fill the gap, so "-12" becomes "-000012" in
    // seven places. In the six places of `GYAP_NAP`, "-12345" just fits and "-123456" does not.
    struct Case {
        const char* column;
        std::optional<ReportValue> value;
        std::string expected; // empty: refused
        // Compared only for refused values; where a text is expected, the default stays and is not
        // read.
        RenderFault fault = RenderFault::NoLayout;
    } cases[] = {
        {"STAT_155", "-12", "-000012"},
        {"STAT_155", "12", "0000012"},
        {"STAT_155", "-0", "-000000"},
        {"STAT_155", "0000012", "0000012"},
        {"STAT_155", std::nullopt, "0000000"},
        {"STAT_155", "", "0000000"},
        {"GYAP_NAP", "-12345", "-12345"},
        {"GYAP_NAP", "-123456", "", RenderFault::TooLong},
        {"GYAP_NAP", "1234567", "", RenderFault::TooLong},
        {"GYAP_NAP", "12a", "", RenderFault::NotNumber},
        {"GYAP_NAP", " 12", "", RenderFault::NotNumber},
        {"OFD_FT", "-5", "", RenderFault::Negative},
        {"GYD_NFERFI", "-1", "", RenderFault::Negative},
        {"GYD_KFERFI", "-1", "-0001"},
    };
    const Layout& layout = *MonthlyLayout(2023);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " +
                     (c.value ? std::get<std::string>(*c.value) : "null"));
        const auto record =
            RenderRecord(layout, kEmployer, With(HaviRow("202312"), c.column, c.value));
        if (c.expected.empty()) {
            ASSERT_FALSE(record.ok());
            EXPECT_EQ(record.error().field, c.column);
            EXPECT_EQ(record.error().record, "havi 202312/1");
            EXPECT_EQ(record.error().fault, c.fault);
            continue;
        }
        ASSERT_TRUE(record.ok()) << record.error().Message();
        // Checked before the cut below, because `substr` throws when its start lies past the end.
        ASSERT_EQ(record.value().text.size(), 807u);
        const auto field = std::find_if(layout.fields.begin(), layout.fields.end(),
                                        [&](const Field& f) { return f.column == c.column; });
        // `pos` counts from 1, `substr` from 0.
        EXPECT_EQ(record.value().text.substr(field->pos - 1, field->width), c.expected);
    }
}

TEST(MonthlyRecord, MonthWithoutARowGivesNoRecord) {
    const auto file = RenderMonthlyFile(2023, kEmployer, {});
    ASSERT_TRUE(file.ok());
    EXPECT_TRUE(file.value().empty());
}
