/*
 * Compares the headcounts of a stored month with those of the previous stored month and checks the
 * values, percentages and colours shown. The window starts with the latest month, and choosing
 * another month or category works the comparison out again. When the chosen month has no usable
 * predecessor, a message box says so and needs an answer queued beforehand.
 */
#include "ui/monthly/MonthlyUiTest.h"

#include "ui/common/FieldColours.h"
#include "ui/monthly/Tfrmletszamstat.h"

#include <QComboBox>
#include <QLineEdit>

using namespace dornave;
using namespace dornave::ui::test;
using dornave::ui::FieldColours;
using dornave::ui::MessageBox;

class Tfrmletszamstat : public MonthlyUiTest {
protected:
    QLineEdit* value(const char* name) {
        auto* field = window.findChild<QLineEdit*>(QLatin1String(name));
        EXPECT_TRUE(field) << name;
        return field;
    }
    QComboBox* list(const char* name) { return window.findChild<QComboBox*>(QLatin1String(name)); }
    QString key(const char* name) { return window.findChild<QLabel*>(QLatin1String(name))->text(); }

    ui::Tfrmletszamstat window{db};
};

// March is compared with January when February is not stored; a previous "0" cannot be a base.
TEST_F(Tfrmletszamstat, TheLatestMonthAgainstThePreviousStoredOne) {
    storeRow("202001", "1", {{"STAT_155", "19"}, {"STAT_75", "3"}, {"STAT_04", "4"}});
    storeRow("202003", "1", {{"STAT_155", "20"}, {"STAT_75", "1"}, {"STAT_04", "4"}});
    storeRow("202003", "2", {{"STAT_155", "8"}});
    window.showMonths("12345678123411301");
    EXPECT_EQ(list("cbhonap")->currentText(), "202003");
    EXPECT_EQ(list("cbjogv")->currentText(), "Foglalkoztatott");
    EXPECT_EQ(key("lkho"), "202003");
    EXPECT_EQ(key("leho"), "202001");
    EXPECT_EQ(value("kiv_STAT_155")->text(), "20");
    EXPECT_EQ(value("elo_STAT_155")->text(), "19");
    // The percentage is the chosen month over the earlier one: 20 / 19 gives 105.26, and 1 / 3
    // gives 33.33 below.
    EXPECT_EQ(value("szaz_STAT_155")->text(), "105,26");
    EXPECT_EQ(value("szaz_STAT_75")->text(), "33,33");
    EXPECT_EQ(value("szaz_STAT_04")->text(), "100");
    EXPECT_EQ(FieldColours::of(value("szaz_STAT_04")), FieldColours::Colour::Accepted);
    // NYUGD_HO is given in neither row, so its base is 0 and the percentage is marked faulty, even
    // though the line is hidden.
    EXPECT_EQ(FieldColours::of(value("szaz_NYUGD_HO")), FieldColours::Colour::Faulty);
    EXPECT_TRUE(value("szaz_NYUGD_HO")->isHidden()); // hidden from 2011
    EXPECT_TRUE(shownTexts().isEmpty());

    // Stored for "Vállalkozó" alone in January: nothing to compare with.
    list("cbjogv")->setCurrentIndex(1);
    // Category "2" has a row for March only, so the earlier value is 0.
    EXPECT_EQ(value("kiv_STAT_155")->text(), "8");
    EXPECT_EQ(value("elo_STAT_155")->text(), "0");
    EXPECT_EQ(FieldColours::of(value("szaz_STAT_155")), FieldColours::Colour::Faulty);

    boxes.answer(MessageBox::Answer::Ok);
    // The list runs from the oldest month, so index 0 is January, which has nothing before it.
    list("cbhonap")->setCurrentIndex(0);
    EXPECT_EQ(shownTexts(), QStringList{"|Nincs az előző időszakra jelentés rögzítve!"});
    EXPECT_EQ(value("kiv_STAT_155")->text(), "0"); // January has no "Vállalkozó" row
}

TEST_F(Tfrmletszamstat, A2011MonthIsComparedWith2011Only) {
    storeRow("201012", "1", {{"STAT_155", "5"}});
    storeRow("201101", "1", {{"STAT_155", "6"}});
    storeRow("201102", "1", {{"STAT_155", "9"}});
    window.showMonths("");
    // Here 201102 stands against 201101: 9 / 6 is 150 percent.
    EXPECT_EQ(value("szaz_STAT_155")->text(), "150");
    boxes.answer(MessageBox::Answer::Ok);
    // Index 1 is 201101, whose predecessor 201012 lies in the year before. The comparison is
    // refused, and even the month's own 6 is not shown.
    list("cbhonap")->setCurrentIndex(1);
    EXPECT_EQ(shownTexts(),
              QStringList{"|A létszámadatokat az előző időszakkal nem lehet összehasonlítani!"});
    EXPECT_EQ(value("kiv_STAT_155")->text(), "0");
    EXPECT_EQ(key("lkho"), "");
    EXPECT_TRUE(value("kiv_STAT_07")->isHidden());
}

TEST_F(Tfrmletszamstat, NoStoredMonthLeavesEverythingAtZero) {
    window.showMonths("");
    EXPECT_EQ(list("cbhonap")->count(), 0);
    EXPECT_EQ(list("cbjogv")->currentIndex(), -1);
    EXPECT_EQ(value("kiv_STAT_155")->text(), "0");
}
