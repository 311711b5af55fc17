/*
 * Checks the quarter rules for corrections: which year may be searched, whether a change is a
 * correction or a modification, and which records may be deleted. Each rule sets a year or quarter
 * against the open or the last closed quarter.
 */
#include "domain/correction/Correction.h"

#include <gtest/gtest.h>

using namespace dornave::domain::correction;

TEST(Correction, ReferencePeriodsOfTheLog) {
    EXPECT_EQ(LastClosedQuarter({2024, 1}), (Quarter{2023, 4}));
    EXPECT_EQ(LastClosedQuarter({2024, 3}), (Quarter{2024, 2}));

    struct Case {
        Quarter open;
        int ev;
        bool allowed;
    };
    const Case years[] = {
        {{2024, 1}, 2024, true},  {{2024, 1}, 2023, true},  {{2024, 2}, 2023, false},
        {{2024, 1}, 2022, false}, {{2024, 3}, 2025, false}, {{2024, 4}, 2024, true},
    };
    // While 2024/1 is open, 2023 can still be searched; once 2024/2 is open it cannot.
    for (const Case& c : years)
        EXPECT_EQ(SearchYearAllowed(c.open, c.ev), c.allowed) << c.open.negyed << " " << c.ev;
}

TEST(Correction, ActionAndDeletionByQuarter) {
    const Quarter lastClosed{2024, 1};
    // A correction needs both the flag and a record from before the last closed quarter. The last
    // closed quarter itself gives a modification, and so does 2022/2 without the flag.
    EXPECT_EQ(ActionFor(true, {2023, 4}, lastClosed), Action::Correction);
    EXPECT_EQ(ActionFor(true, {2024, 1}, lastClosed), Action::Modification);
    EXPECT_EQ(ActionFor(false, {2022, 2}, lastClosed), Action::Modification);
    EXPECT_EQ(ActionCaption(Action::Correction), "Korrekció");
    EXPECT_EQ(ActionCaption(Action::Modification), "Módosítás");

    struct Case {
        Quarter record;
        bool allowed;
    };
    const Quarter open{2024, 3};
    const Case cases[] = {
        {{2024, 3}, true},  {{2024, 2}, true},  {{2024, 1}, false},
        {{2023, 3}, false}, {{2024, 4}, false},
    };
    // With 2024/3 open, deletion reaches back one quarter, to 2024/2, and not to the same quarter
    // of 2023.
    for (const Case& c : cases)
        EXPECT_EQ(DeletionAllowed(open, c.record), c.allowed)
            << c.record.ev << "/" << c.record.negyed;
    // The fourth quarter of the year before is not the quarter before a first one: the year
    // differs.
    EXPECT_FALSE(DeletionAllowed({2024, 1}, {2023, 4}));
}
