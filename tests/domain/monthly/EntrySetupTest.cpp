/*
 * Checks what the entry form receives when a month and category are opened, and where the focus
 * goes when a field is left. PrepareEntry turns the month, the category and an optional stored row
 * into a setup with the mode, the texts and the open fields; JumpAfter needs that setup to choose
 * the next field. Text and openness are separate results: a closed counter may be reset to "0" or
 * keep its stored text, depending on the rule that closed it.
 */
#include "domain/monthly/EntrySetup.h"
#include "domain/monthly/Counters.h"

#include <gtest/gtest.h>

#include <string>

using namespace dornave::domain::monthly;

namespace {

// A stored row with every counter "5".
MonthlyRow StoredRow(const std::string& targyho, const std::string& category) {
    // The uniform "5" makes a reset visible: a counter that reads "0" after PrepareEntry was
    // changed by it, not stored that way.
    MonthlyRow row{targyho, category, {}};
    for (const Cell* cell : CountersInOrder())
        row.set(cell->name, "5");
    return row;
}

} // namespace

TEST(MonthlyEntrySetup, ANewEntryStartsAtZero) {
    const EntrySetup setup = PrepareEntry("202006", "1", nullptr);
    EXPECT_EQ(setup.mode, EntryMode::New);
    for (const Cell* cell : CountersInOrder())
        EXPECT_EQ(setup.row.text(cell->name), "0") << cell->name;
    EXPECT_TRUE(setup.isOpen("BSZ_NAP"));
    EXPECT_FALSE(setup.isOpen("KIEG_NAP"));
    EXPECT_FALSE(setup.isOpen("OSSZ_NAP")); // computed
    EXPECT_TRUE(setup.isOpen("OSSZ_IG"));
}

// A row stored before the structure upgrades holds no text in the upgraded counters: they open
// as "0", so that the checks run through and no empty text is stored.
TEST(MonthlyEntrySetup, AStoredCounterWithoutTextOpensAsZero) {
    MonthlyRow stored = StoredRow("202006", "1");
    stored.set("KGYAP_NAP", "");
    // Erasing removes the entry altogether, a different case from the empty text above and the
    // blanks below.
    stored.counters.erase("OFD_KFT");
    stored.set("VTTP_FT", "   ");
    stored.set("GYAP_FT", "x1");
    const EntrySetup setup = PrepareEntry("202006", "1", &stored);
    EXPECT_EQ(setup.mode, EntryMode::Modification);
    EXPECT_EQ(setup.row.text("KGYAP_NAP"), "0");
    EXPECT_EQ(setup.row.text("OFD_KFT"), "0");
    EXPECT_EQ(setup.row.text("VTTP_FT"), "0");
    EXPECT_EQ(setup.row.text("GYAP_FT"), "x1"); // a text is kept as it is
    EXPECT_EQ(setup.row.text("GYAP_NAP"), "5");
}

TEST(MonthlyEntrySetup, TheMonthDecidesTheMaleAnd2020Counters) {
    struct Case {
        const char* targyho;
        const char* male;     // GYD_FERFI's text
        const char* adoption; // OFD_FT's text
        bool open;
    } cases[] = {
        {"201903", "0", "0", false}, // March 2019: both "0" and closed
        {"201911", "0", "0", false},
        {"201912", "5", "0", true}, // December: open; the 2020 counters load as "0" before 2020
        {"202001", "5", "5", true},
        {"202611", "5", "5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targyho);
        // For 201912 the stored OFD_FT is reset while GYD_FERFI keeps its "5", so the two groups
        // start to keep their texts in different months.
        const MonthlyRow stored = StoredRow(c.targyho, "1");
        const EntrySetup setup = PrepareEntry(c.targyho, "1", &stored);
        EXPECT_EQ(setup.row.text("GYD_FERFI"), c.male);
        EXPECT_EQ(setup.row.text("OFD_FT"), c.adoption);
        for (const char* name : {"GYD_FERFI", "GYD_HFERFI", "GYD_KFERFI", "GYD_NNAP", "OFD_KFT"})
            EXPECT_EQ(setup.isOpen(name), c.open) << name;
        // GYD_NAP is the control: the month closes some GYD counters, not the whole group.
        EXPECT_TRUE(setup.isOpen("GYD_NAP"));
    }
}

TEST(MonthlyEntrySetup, TheCategoryShapesTheFields) {
    // Category "1" closes and resets KIEG_FT, category "2" does the same to BSZ_NAP, so a value
    // stored in a field the category does not use is dropped on opening.
    const MonthlyRow one = StoredRow("202006", "1");
    const EntrySetup first = PrepareEntry("202006", "1", &one);
    EXPECT_EQ(first.row.text("KIEG_FT"), "0");
    EXPECT_FALSE(first.isOpen("KIEG_FT"));
    EXPECT_EQ(first.row.text("BSZ_FT"), "5");
    EXPECT_TRUE(first.isOpen("BSZ_FT"));

    const MonthlyRow two = StoredRow("202006", "2");
    const EntrySetup second = PrepareEntry("202006", "2", &two);
    EXPECT_EQ(second.row.text("BSZ_NAP"), "0");
    EXPECT_FALSE(second.isOpen("BSZ_NAP"));
    EXPECT_TRUE(second.isOpen("KIEG_NAP"));

    // Category "3" closes what it does not report but keeps the stored texts.
    const MonthlyRow three = StoredRow("202006", "3");
    // KIEG_NAP keeps its "5" here, whereas category "1" resets KIEG_FT; closing a field must not
    // be taken to imply clearing it.
    const EntrySetup third = PrepareEntry("202006", "3", &three);
    for (const char* closed : {"GYAP_NAP", "HBTP_FT", "NAP60K", "FTE", "PASSZ_PNAP", "PBTP_FT",
                               "EUZAR_IG", "KIEG_NAP", "BSZ_FT"}) {
        EXPECT_FALSE(third.isOpen(closed)) << closed;
        EXPECT_EQ(third.row.text(closed), "5") << closed;
    }
    for (const char* open : {"STAT_155", "EGYEB_FT", "PASSZ_FT", "OSSZ_IG", "TGY_OSSZN", "GYD_FT",
                             "KGYAP_NAP", "VTTP_FT", "OFD_KFT"})
        EXPECT_TRUE(third.isOpen(open)) << open;
}

TEST(MonthlyEntrySetup, LeavingAFieldForwardJumpsWhereTheFormSaysSo) {
    // A jump leads to the next block that the month and category use: in 202106 EUZAR_FT goes to
    // BSZ_NAP for category "1" but to KIEG_NAP for category "2".
    struct Case {
        const char* targyho;
        const char* category;
        const char* left;
        const char* next; // empty: the next field of the order
    } cases[] = {
        {"201006", "1", "NYUGD_HO", "GYAP_NAP"}, {"201006", "1", "STAT_04", ""},
        {"201506", "1", "STAT_04", "GYAP_NAP"},  {"201506", "1", "STAT_75", ""},
        {"202106", "3", "STAT_75", "EGYEB_NAP"}, {"202106", "3", "EGYEB_FT", "PASSZ_NAP"},
        {"202106", "1", "EGYEB_FT", ""},         {"202106", "1", "VTTP_FT", "PASSZ_NAP"},
        {"202106", "3", "PASSZ_FT", "OSSZ_IG"},  {"202106", "1", "PASSZ_FT", ""},
        {"202106", "3", "OSSZ_IG", "TGY_OSSZN"}, {"202106", "1", "OSSZ_IG", ""},
        {"202106", "1", "EUZAR_FT", "BSZ_NAP"},  {"202106", "2", "EUZAR_FT", "KIEG_NAP"},
        {"202106", "2", "KIEG_FT", "TGY_OSSZN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.targyho) + " " + c.category + " " + c.left);
        // No stored row is needed: the expected jumps follow from the month, the category and the
        // field left.
        const EntrySetup setup = PrepareEntry(c.targyho, c.category, nullptr);
        const auto next = JumpAfter(c.left, setup);
        // No value means no special jump, which the table writes as an empty text.
        EXPECT_EQ(next.value_or(""), c.next);
    }
}
