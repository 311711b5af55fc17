/*
 * Checks the step between the entry form's MonthlyRow and the havi table. Appending writes the
 * whole row, while updating goes through two commands that must succeed or fail together. ELL is
 * handed over separately from the counters in both cases, so it is read back through
 * MonthlyRepository.
 */
#include "store/MonthlyRows.h"
#include "StoreTestSupport.h"
#include "domain/monthly/Counters.h"
#include "store/MonthlyRepository.h"
#include "store/Schema.h"
#include "store/StoreError.h"

using namespace dornave::store;
using namespace dornave::store::testing;
using dornave::domain::monthly::CountersInOrder;
using dornave::domain::monthly::MonthlyRow;

namespace {

// Every counter holds its own name.
MonthlyRow NamedRow(const std::string& targyho, const std::string& category) {
    MonthlyRow row{targyho, category, {}};
    // The name is cut to the counter's width on the form, so each value fits: GYD_HFERFI has width
    // 3 there and becomes "GYD", although its column takes 5.
    for (const auto* cell : CountersInOrder())
        row.set(cell->name, std::string(cell->name).substr(0, cell->width));
    return row;
}

} // namespace

using MonthlyRows = StoreTest;

// The entry form's counters are the table's columns at the same positions, no wider.
TEST_F(MonthlyRows, TheFormsCountersAreTheTablesColumns) {
    const TableDef& havi = *FindTable(u"havi");
    for (const auto* cell : CountersInOrder()) {
        // Positions count from 1, the column array from 0.
        const ColumnDef& column = havi.columns[static_cast<std::size_t>(cell->position - 1)];
        EXPECT_EQ(std::string_view(column.name), cell->name);
        EXPECT_LE(cell->width, column.width) << column.name;
    }
}

TEST_F(MonthlyRows, AppendedInColumnOrderAndRewrittenByTheTwoCommands) {
    const MonthlyRow row = NamedRow("202012", "2");
    AppendMonthlyRow(db, row, "1");
    const auto stored = MonthlyRepository(db).qhavifelvell("202012", "2");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value("ELL").toString(), "1");
    EXPECT_EQ(stored->value(0).toString(), "202012");
    // Index 136 is position 137, the last column. Finding OFD_KFT there shows that no value has
    // slipped by a place.
    EXPECT_EQ(stored->value(136).toString(), "OFD_KFT");
    EXPECT_EQ(stored->value("GYD_HFERFI").toString(), "GYD");

    const auto loaded = FindMonthlyRow(db, "202012", "2");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->counters, row.counters);
    EXPECT_EQ(loaded->fogl_jell, "2");

    MonthlyRow changed = row;
    // STAT_155 is at position 3 and OFD_KFT at 137, so the change needs both update commands to
    // take effect.
    changed.set("STAT_155", "12");
    changed.set("OFD_KFT", "-3");
    UpdateMonthlyRow(db, changed, "0");
    const auto updated = FindMonthlyRow(db, "202012", "2");
    EXPECT_EQ(updated->counters, changed.counters);
    EXPECT_EQ(MonthlyRepository(db).qhavifelvell("202012", "2")->value("ELL").toString(), "0");
    EXPECT_FALSE(FindMonthlyRow(db, "202012", "1"));
}

// A value the table refuses leaves the stored row as it was: both commands or neither.
TEST_F(MonthlyRows, AFailedUpdateChangesNothing) {
    const MonthlyRow row = NamedRow("202012", "1");
    AppendMonthlyRow(db, row, "0");
    MonthlyRow changed = row;
    changed.set("STAT_155", "1");
    // Ten characters do not fit the nine of the column, so the second command fails after the
    // first has had a valid new STAT_155 to write. The old value must be back afterwards.
    changed.set("OFD_KFT", "1234567890");
    EXPECT_THROW(UpdateMonthlyRow(db, changed, "0"), StoreError);
    EXPECT_EQ(FindMonthlyRow(db, "202012", "1")->counters, row.counters);
}
