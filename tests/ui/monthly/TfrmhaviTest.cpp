/*
 * Fills in the monthly form through the keyboard and checks what it shows, which questions it asks
 * and what it writes to the database. A test opens the form for a month and category, with the
 * last argument telling a modification from a new entry, types counters and then saves or cancels.
 * Saving runs the checks: errors or warnings bring a summary box and then a question, and
 * answering No writes nothing. Answers must be queued beforehand, in the order in which the boxes
 * appear.
 */
#include "ui/monthly/MonthlyUiTest.h"

#include "ui/common/ErrorPage.h"
#include "ui/common/Focus.h"

#include <QPlainTextEdit>

using namespace dornave;
using namespace dornave::ui::test;
using dornave::ui::CounterEdit;
using dornave::ui::FocusField;
using dornave::ui::MessageBox;

namespace {

// The texts are compared with the box title before the bar and the message after it; here the
// title is empty.
const QString kWarningSummary =
    "|FIGYELMEZTETÉS az ellenőrzéskor! Tekintse meg a FIGYELMEZTETÉS panelt!";
const QString kErrorSummary = "|HIBA az ellenőrzéskor! Tekintse meg a Hibalistát!";
const QString kErrorQuestion = "Figyelmeztetés|Az ellenőrzések során a program hibát talált! "
                               "Menti így (\"IGEN\"), vagy javítja azokat (\"NEM\")?";
const QString kWarningQuestion = "Figyelmeztetés|Az ellenőrzések során a FIGYELMEZETŐ hibát "
                                 "talált! Menti így (\"IGEN\"), vagy megtekinti azokat (\"NEM\")?";

} // namespace

using Tfrmhavi = MonthlyUiTest;

// The keyboard goes line by line, left to right, from page to page; the totals follow the typing.
TEST_F(Tfrmhavi, AMonthTypedPageByPageIsStoredChecked) {
    openForm("202003", "1", false);
    EXPECT_EQ(pages()->currentIndex(), 0);
    type("STAT_155", "12");
    type("STAT_75", "10");
    type("STAT_04", "1");
    // STAT_07 is hidden from 2011: the sick-pay page follows.
    EXPECT_EQ(pages()->currentWidget()->objectName(), "ts2");
    type("GYAP_NAP", "5");
    type("GYAP_KE", "1");
    enterUntil("EGYEB_NAP");
    type("EGYEB_NAP", "8");
    // The total of days follows the typing: 5 in GYAP_NAP and 8 in EGYEB_NAP give 13.
    EXPECT_EQ(counter("OSSZ_NAP")->text(), "13");
    type("EGYEB_KE", "2");
    type("EGYEB_AE", "0");
    type("EGYEB_FT", "80000");
    type("NAP60K", "8");
    type("KE60K", "2");
    enterUntil("FT60K");
    type("FT60K", "80000");
    enterUntil("VTTP_FT");
    PressEnter(Focused());
    EXPECT_EQ(pages()->currentWidget()->objectName(), "ts3");
    EXPECT_EQ(Focused(), counter("PASSZ_NAP"));
    enterUntil("OSSZ_IG");
    // This total is typed by hand, while OSSZ_NAP and OSSZ_FT are filled from the lines above.
    type("OSSZ_IG", "3");
    enterUntil("EUZAR_FT");
    PressEnter(Focused()); // the supplementary-activity line is closed for category "1"
    EXPECT_EQ(pages()->currentWidget()->objectName(), "ts4");
    type("BSZ_NAP", "3");
    type("BSZ_MNAP", "2");
    enterUntil("GYD_KFT");
    type("GYD_KFT", "0");
    enterUntil("OFD_KFT");
    PressEnter(Focused());
    EXPECT_EQ(Focused(), child("btnment"));
    PressEnter(Focused());

    // An empty list proves that no check found anything, because a finding would have raised its
    // summary box.
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.stored());
    EXPECT_EQ(stored("202003", "1", "ELL"), "0");
    EXPECT_EQ(stored("202003", "1", "STAT_155"), "12");
    EXPECT_EQ(stored("202003", "1", "FT60K"), "80000");
    EXPECT_EQ(stored("202003", "1", "OSSZ_NAP"), "13");
    // The 80000 of EGYEB_FT counts once; the same sum typed in FT60K is not added, or 160000 would
    // be stored.
    EXPECT_EQ(stored("202003", "1", "OSSZ_FT"), "80000");
    EXPECT_EQ(stored("202003", "1", "OSSZ_IG"), "3");
    EXPECT_EQ(stored("202003", "1", "BSZ_MNAP"), "2");
    EXPECT_EQ(stored("202003", "1", "OFD_KFT"), "0");
}

TEST_F(Tfrmhavi, AnErrorAsksAndNoStoresNothing) {
    openForm("202003", "1", false);
    type("STAT_155", "5");
    enterUntil("BTP_NAP");
    type("BTP_NAP", "10");
    enterUntil("BTP_FNAP");
    type("BTP_FNAP", "4");
    enterUntil("BTP_UNAP");
    // The parts give 4 + 5 = 9 against the 10 days in BTP_NAP, which is the error this test needs.
    type("BTP_UNAP", "5");
    boxes.answer(MessageBox::Answer::Ok);
    // The first answer closes the summary, the second one refuses to save with errors.
    boxes.answer(MessageBox::Answer::No);
    save();
    EXPECT_EQ(shownTexts(), (QStringList{kErrorSummary, kErrorQuestion}));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(store::MonthlyRepository(db).count(), 0);
    EXPECT_TRUE(tabShown("tshiba"));
    EXPECT_FALSE(tabShown("tsfigy"));
    EXPECT_EQ(child<QPlainTextEdit>("memohiba")->toPlainText(),
              "BALESETI TÁPPÉNZ NAPOK <> FOGLALKOZÁSI MEGBETEGEDÉS NAPOK + ÜZEMI BALESET NAPOK");

    boxes.clearShown();
    boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::Yes);
    save();
    EXPECT_EQ(shownTexts(), (QStringList{kErrorSummary, kErrorQuestion}));
    EXPECT_FALSE(form.isVisible());
    // Saving in spite of errors leaves ELL at 1, so the row can be told from one without errors;
    // its values are stored as typed.
    EXPECT_EQ(stored("202003", "1", "ELL"), "1");
    EXPECT_EQ(stored("202003", "1", "BTP_NAP"), "10");
}

TEST_F(Tfrmhavi, AWarningAsksAndYesStoresTheFlagZero) {
    openForm("202003", "2", false);
    // Every headcount "0": W33 alone.
    boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::No);
    save();
    EXPECT_EQ(shownTexts(), (QStringList{kWarningSummary, kWarningQuestion}));
    EXPECT_TRUE(tabShown("tsfigy"));
    EXPECT_FALSE(tabShown("tshiba"));
    EXPECT_EQ(child<QPlainTextEdit>("memofigy")->toPlainText(),
              "A LÉTSZÁM ADATOK KÖZÜL MINDEN ÉRTÉK NULLA!");
    EXPECT_EQ(store::MonthlyRepository(db).count(), 0);

    boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::Yes);
    save();
    // A warning that was accepted is stored like a row without findings, with ELL at 0, where an
    // accepted error gives 1.
    EXPECT_EQ(stored("202003", "2", "ELL"), "0");
    // Closing resets the form: the next month opens without the result pages.
    EXPECT_FALSE(tabShown("tsfigy"));
}

TEST_F(Tfrmhavi, FieldsTakeDigitsAndALeadingMinusAndAreNormalisedWhenLeft) {
    openForm("202003", "1", false);
    CounterEdit* field = counter("STAT_155");
    // Ctrl+A selects the whole text, so the minus typed next replaces it. A minus alone is no
    // number and becomes 0 on leaving the field.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    Type(field, "-");
    EXPECT_EQ(field->text(), "-"); // replaces the selected "0"
    PressEnter(field);
    EXPECT_EQ(field->text(), "0");
    FocusField(field);
    Type(field, "0012");
    // Neither a minus behind digits nor a letter is taken, and the zeros in front stay until the
    // field is left.
    QTest::keyClick(field, Qt::Key_Minus);
    QTest::keyClick(field, Qt::Key_A);
    EXPECT_EQ(field->text(), "0012");
    QTest::keyClick(field, Qt::Key_Home);
    // Even at the start, the minus is refused while digits are already there.
    QTest::keyClick(field, Qt::Key_Minus);
    EXPECT_EQ(field->text(), "0012");
    PressEnter(field);
    EXPECT_EQ(field->text(), "12");
    EXPECT_EQ(Focused(), counter("STAT_75"));
    // Had the typing not replaced the initial 0, the field would hold 0123456 instead.
    Type(Focused(), "1234567890");
    EXPECT_EQ(counter("STAT_75")->text(), "1234567"); // seven characters
}

TEST_F(Tfrmhavi, CategoryThreeFillsItsOwnLines) {
    openForm("202106", "3", false);
    // Fields the category does not use are disabled, and the Enter path followed below skips them.
    for (const char* closed : {"BSZ_NAP", "KIEG_NAP", "GYAP_NAP", "NAP60", "PASSZ_PNAP"})
        EXPECT_FALSE(counter(closed)->isEnabled()) << closed;
    EXPECT_FALSE(counter("STAT_04")->isVisibleTo(&form)); // hidden from 2021
    type("STAT_155", "4");
    type("STAT_75", "4");
    EXPECT_EQ(Focused(), counter("EGYEB_NAP"));
    type("EGYEB_NAP", "7");
    enterUntil("EGYEB_FT");
    PressEnter(Focused());
    EXPECT_EQ(Focused(), counter("PASSZ_NAP"));
    type("PASSZ_NAP", "2");
    enterUntil("PASSZ_FT");
    PressEnter(Focused());
    EXPECT_EQ(Focused(), counter("OSSZ_IG"));
    PressEnter(Focused());
    EXPECT_EQ(Focused(), counter("TGY_OSSZN"));
    // The days of both open lines are added: 7 from EGYEB_NAP and 2 from PASSZ_NAP.
    EXPECT_EQ(counter("OSSZ_NAP")->text(), "9");
}

// Category "1" stores "0" for the supplementary activity whatever the stored row held; a row of
// March 2019 shows the 2020 counters as "0", closed, and stores "0" for them.
TEST_F(Tfrmhavi, AModificationRewritesWhatTheMonthAndCategoryClose) {
    storeRow("201903", "1",
             {{"STAT_155", "9"}, {"KIEG_NAP", "7"}, {"OFD_FT", "500"}, {"GYD_FERFI", "2"}});
    openForm("201903", "1", true);
    EXPECT_EQ(child<QLabel>("lblmod")->text(), "Módosítás");
    EXPECT_EQ(child<QLabel>("lbljogvnev")->text(), "Foglalkoztatott");
    EXPECT_EQ(counter("STAT_155")->text(), "9");
    // KIEG_NAP is closed by the category, the other two by the month. Their stored 7, 500 and 2
    // are shown as 0 at once, before any save.
    for (const char* zeroed : {"KIEG_NAP", "OFD_FT", "GYD_FERFI"}) {
        EXPECT_EQ(counter(zeroed)->text(), "0") << zeroed;
        EXPECT_FALSE(counter(zeroed)->isEnabled()) << zeroed;
    }
    save();
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(stored("201903", "1", "KIEG_NAP"), "0");
    EXPECT_EQ(stored("201903", "1", "OFD_FT"), "0");
    EXPECT_EQ(stored("201903", "1", "STAT_155"), "9");
}

// A row stored before the structure upgrades opens with "0" in the upgraded counters, so the
// checks run through and no empty text is stored.
TEST_F(Tfrmhavi, ARowWithoutTheUpgradedCountersStoresZeros) {
    storeRow("202102", "1", {{"STAT_155", "3"}, {"GYAP_NAP", "2"}, {"GYAP_1NAP", "2"}}, "0");
    store::MonthlyRepository(db).havi2("202102", "1", QStringList(12, QString()));
    // The statement names no row and relies on the single one stored above. NULL stands for a
    // counter that an older row never had.
    db.exec("UPDATE havi SET KGYAP_NAP = NULL, VTTP_FT = NULL, GYD_KFT = NULL");
    openForm("202102", "1", true);
    EXPECT_EQ(counter("KGYAP_NAP")->text(), "0");
    save();
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join('\n').toStdString();
    for (const char* column : {"KGYAP_NAP", "VTTP_FT", "GYD_KFT", "GYD_NNAP", "OFD_KFT"})
        EXPECT_EQ(stored("202102", "1", column), "0") << column;
    EXPECT_EQ(stored("202102", "1", "ELL"), "0");
}

TEST_F(Tfrmhavi, LabelsAreSetForEveryMonthOpened) {
    openForm("202106", "1", false);
    EXPECT_FALSE(counter("STAT_04")->isVisibleTo(&form));
    EXPECT_EQ(child<QLabel>("lblSTAT_75")->text(), "Ebből társadalombiztosítási járulékot fizetők");
    EXPECT_EQ(child<QLabel>("lblVTTP")->text(), "Veszélyeztetett várandósság");
    EXPECT_EQ(pages()->tabText(3), "Betegszabadság adatai / CSED / GYED / ÖFD");
    boxes.answer(MessageBox::Answer::Yes);
    child<QPushButton>("btnmegse")->click();
    EXPECT_FALSE(form.isVisible());

    // The same form object is opened a second time, so labels and visibility left over from 202106
    // would show up here.
    openForm("201211", "1", false);
    EXPECT_TRUE(counter("STAT_04")->isVisibleTo(&form));
    EXPECT_EQ(child<QLabel>("lblSTAT_04")->text(), "Ebből csak baleseti táppénzre jogosultak");
    // isVisibleTo would be false for a field on a tab page that is not current; isHidden asks for
    // the field's own state only.
    EXPECT_FALSE(counter("PGYAP_NAP")->isHidden()); // on a page behind
    EXPECT_FALSE(counter("GYD_ATV")->isVisibleTo(&form));
    EXPECT_EQ(child<QLabel>("lblTGY")->text(), "Terhességi-gyermekágyi segély");
    EXPECT_FALSE(counter("GYD_FERFI")->isEnabled()); // November
    EXPECT_FALSE(child<QLabel>("lblcsillag")->isVisibleTo(&form));
    bool male = false;
    for (const QLabel* label : form.findChildren<QLabel*>())
        male = male || label->text() == "Férfi (csak dec.)";
    EXPECT_TRUE(male);
}

TEST_F(Tfrmhavi, CancelAsksFirst) {
    openForm("202003", "1", false);
    type("STAT_155", "12");
    boxes.answer(MessageBox::Answer::No);
    child<QPushButton>("btnmegse")->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(shownTexts(),
              (QStringList{"Figyelmeztetés|Biztosan kilép mentés nélkül! Az eddig rögzített "
                           "adatok elvesznek"}));
    boxes.answer(MessageBox::Answer::Yes);
    child<QPushButton>("btnmegse")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(store::MonthlyRepository(db).count(), 0);
    // Leaving without saving also resets the fields, so the typed 12 cannot reach the next month
    // opened.
    EXPECT_EQ(counter("STAT_155")->text(), "0");
}

// A stored text that is no number cannot be left until it is one.
TEST_F(Tfrmhavi, AStoredTextThatIsNoNumberKeepsTheFocus) {
    // The letter has to come from the database, because the field refuses it from the keyboard.
    storeRow("202003", "1", {{"STAT_155", "2"}, {"GYAP_FT", "x1"}});
    openForm("202003", "1", true);
    enterUntil("GYAP_FT");
    boxes.answer(MessageBox::Answer::Ok);
    PressEnter(Focused());
    EXPECT_EQ(shownTexts(), QStringList{"HIBA|„x1” nem egész szám!"});
    ASSERT_TRUE(Activate(&form));
    EXPECT_EQ(Focused(), counter("GYAP_FT"));
    type("GYAP_FT", "1");
    EXPECT_EQ(Focused(), counter("GYAP_1NAP"));
}
