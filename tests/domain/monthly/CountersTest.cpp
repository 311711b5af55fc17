/*
 * Pins down the table of monthly counters: which cells exist, their order and width, and the texts
 * shown beside them in a given year. The tests look up cells by name and lines by id, then ask
 * about them by year and month, so the expected values record when the form changed. They share no
 * state and can run in any order.
 */
#include "domain/monthly/Counters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace dornave::domain::monthly;

// Positions run from 3 to 137, which is 135 values; with 109 left out exactly 134 remain, so the
// checks together prove that there is no other gap and no duplicate.
TEST(MonthlyCounters, EveryCounterOfTheRowOnceWithItsFormWidth) {
    std::set<int> positions;
    std::set<std::string_view> names;
    for (const Cell* cell : CountersInOrder()) {
        positions.insert(cell->position);
        names.insert(cell->name);
        // 134 is no multiple of five, so the size counts the slots of a line, not its filled
        // cells.
        EXPECT_EQ(LineOf(cell->name)->cells.size(), 5u);
        // Pointers are compared: the lookup must hand back the very cell of the ordered list, not
        // an equal copy.
        EXPECT_EQ(FindCounter(cell->name), cell);
    }
    EXPECT_EQ(CountersInOrder().size(), 134u);
    EXPECT_EQ(names.size(), 134u);
    // Fatal because the next lines dereference begin() and rbegin(), which an empty set does not
    // allow.
    ASSERT_EQ(positions.size(), 134u);
    EXPECT_EQ(*positions.begin(), 3);
    EXPECT_EQ(*positions.rbegin(), 137);
    EXPECT_FALSE(positions.contains(109)); // ELL

    // Male counters and switch-overs take three characters on the form, whatever the column.
    for (const char* name :
         {"GYD_FERFI", "GYD_HFERFI", "GYD_KFERFI", "GYD_NFERFI", "OFD_FERFI", "GYD_ATV"})
        EXPECT_EQ(FindCounter(name)->width, 3) << name;
    EXPECT_EQ(FindCounter("STAT_155")->width, 7);
    EXPECT_EQ(FindCounter("OSSZ_FT")->width, 9);
    EXPECT_EQ(FindCounter("BSZ_MNAP")->width, 6);
}

TEST(MonthlyCounters, FocusGoesLineByLineLeftToRight) {
    const auto order = CountersInOrder();
    EXPECT_EQ(order[0]->name, "STAT_155");
    // Indices 6 to 13 hold the four counters of GYAP and the four of GYAP_1, which puts KGYAP_NAP
    // at 14.
    EXPECT_EQ(order[6]->name, "GYAP_NAP");
    EXPECT_EQ(order[14]->name, "KGYAP_NAP"); // the hospital line follows the under-one line
    EXPECT_EQ(order.back()->name, "OFD_KFT");
}

// Which counters a year and month offer, and the labels, at the edges of the table.
TEST(MonthlyCounters, YearUsageAtItsEdges) {
    // Shown depends on the year alone, offered on the month too: in 2019 GYD_FERFI is shown in
    // November but offered in December.
    struct Case {
        int year;
        int month;
        const char* counter;
        bool shown;
        bool offered;
    } cases[] = {
        {2008, 1, "STAT_07", true, true},    {2010, 6, "NYUGD_HO", true, true},
        {2011, 1, "NYUGD_HO", false, false}, {2010, 6, "GYD_ATV", true, true},
        {2011, 6, "GYD_ATV", false, false},  {2020, 6, "STAT_04", true, true},
        {2021, 1, "STAT_04", false, false},  {2013, 5, "PGYAP_FT", true, true},
        {2014, 5, "PBTP_NAP", false, false}, {2019, 11, "GYD_FERFI", true, false},
        {2019, 12, "GYD_FERFI", true, true}, {2019, 11, "OFD_KFT", true, false},
        {2019, 12, "GYD_NNAP", true, true},  {2020, 1, "GYD_HFERFI", true, true},
        {2020, 1, "OFD_OSSZN", true, true},  {2023, 7, "GYD_KFERFI", true, true},
        {2026, 3, "OFD_FERFI", true, true},  {2026, 3, "STAT_04", false, false},
        {2008, 2, "KGYAP_NAP", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month) + " " + c.counter);
        const Cell& cell = *FindCounter(c.counter);
        EXPECT_EQ(IsShown(cell, c.year), c.shown);
        EXPECT_EQ(IsOffered(cell, c.year, c.month), c.offered);
    }
    EXPECT_EQ(MaleCaption(2019, 11), "Férfi (csak dec.)");
    EXPECT_EQ(MaleCaption(2019, 12), "Férfi");
    EXPECT_EQ(MaleCaption(2020, 1), "Férfi");
}

TEST(MonthlyCounters, LabelsOfTheYear) {
    struct Case {
        const char* line;
        int year;
        std::string_view caption;
    } cases[] = {
        {"STAT_155", 2009, "15,5 % (4+2+9,5) egészségbiztosítási és nyugdíjjárulékot fizetők"},
        {"STAT_155", 2010,
         "17 % (4+2+1,5+9,5) egészségbiztosítási, munkaerő-piaci és nyugdíjjárulékot fizetők"},
        {"STAT_155", 2011, "A kifizetőhely (a jogviszony kódnak megfelelő) létszáma összesen"},
        {"STAT_75", 2011, "Ebből pénzbeli (2%) egészségbiztosítási járulékot fizetők"},
        {"STAT_75", 2020, "Ebből pénzbeli egészségbiztosítási járulékot fizetők"},
        {"STAT_75", 2021, "Ebből társadalombiztosítási járulékot fizetők"},
        {"STAT_75", 2026, "Ebből társadalombiztosítási járulékot fizetők"},
        {"STAT_04", 2010, "Csak természetbeni egészségbiztosítási járulékot fizetők"},
        {"STAT_04", 2012, "Ebből csak baleseti táppénzre jogosultak"},
        {"60K", 2008, "60%-os kórházi táppénz"},
        {"60", 2009, "60%-os (2009.08.01-től 50%)"},
        {"70", 2010, "60%-os (70%-os*)"},
        {"60", 2011, "50%-os "},
        {"VTTP", 2014, "Veszélyeztetett terhesség"},
        {"VTTP", 2015, "Veszélyeztetett várandósság"},
        {"PASSZ", 2013, "Bizt. megszűnése után fizetett táppénz"},
        {"PASSZ_A", 2014, "Aktívról passzívra váltó bal. táppénz"},
        {"TGY", 2014, "Terhességi-gyermekágyi segély"},
        {"TGY", 2023, "CSED (korábban TGYS)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + std::to_string(c.year));
        // Stays null when no line has the id; the assertion below then ends the whole test, so the
        // later cases do not run.
        const Line* line = nullptr;
        for (const Line& l : Lines())
            if (l.id == c.line)
                line = &l;
        ASSERT_TRUE(line);
        EXPECT_EQ(CaptionIn(*line, c.year), c.caption);
    }
    EXPECT_EQ(FourthPageCaption(2014), "Betegszabadság adatai / TGYS / GYED / ÖFD");
    EXPECT_EQ(FourthPageCaption(2015), "Betegszabadság adatai / CSED / GYED / ÖFD");
    EXPECT_FALSE(IsRateFootnoteShown(2009));
    EXPECT_TRUE(IsRateFootnoteShown(2010));
    EXPECT_FALSE(IsRateFootnoteShown(2011));
}
