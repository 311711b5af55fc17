/*
 * Drives the set-up window through its fields and buttons and compares what it wrote to the period
 * logs. One TStart serves all calls within a test: setUp queues a handler and shows the window,
 * the handler works inside it, and the rows are read after it has closed. What leaving without
 * storing writes depends on the incapacity log, so some tests prepare that log first.
 */
#include "ui/app/TStart.h"
#include "AppTestSupport.h"
#include "ui/app/Tm_bevit.h"

using namespace dornave;
using namespace dornave::ui::test;
using domain::CaseKind;
using domain::PeriodLogRow;
using ui::MessageBox;
using ui::TStart;

namespace {

class TStartTest : public AppTest {
protected:
    // Fills the fields as the program would have them, without leaving any field.
    static void Fill(TStart& w, const QString& ev, int quarter, const QString& sorsz) {
        Child(w, "ev")->setText(ev);
        // The quarter comes before the serial, because choosing one empties the serial or sets it
        // to 0. Quarter 0 gives index -1, which is no choice.
        Child<QComboBox>(w, "nev")->setCurrentIndex(quarter - 1);
        // A null sorsz keeps what the quarter put there; an empty one clears the field.
        if (!sorsz.isNull())
            Child(w, "sorsz")->setText(sorsz);
    }
    void setUp(CaseKind kind, std::function<void(TStart&)> handler) {
        // The handler is queued first, since ShowFor returns only after the window has closed.
        modals.expect<TStart>(std::move(handler));
        start.ShowFor(kind);
    }
    QList<PeriodLogRow> rows(CaseKind kind) { return log(kind).rows(); }

    int masterDataShown = 0;
    TStart start{db, [this] { ++masterDataShown; }};
};

TEST_F(TStartTest, QuarterOneStoresSerialZeroWithoutAsking) {
    addMasterData();
    setUp(CaseKind::Incapacity, [](TStart& w) {
        ASSERT_TRUE(Activate(&w));
        QLineEdit* ev = Child(w, "ev");
        auto* nev = Child<QComboBox>(w, "nev");
        QLineEdit* sorsz = Child(w, "sorsz");
        EXPECT_EQ(Focused(), ev);
        Type(ev, ThisYear());
        PressEnter(ev);
        EXPECT_EQ(Focused(), nev);
        nev->setCurrentIndex(0);
        EXPECT_EQ(sorsz->text(), "0");
        EXPECT_FALSE(sorsz->isEnabled());
        // The serial is locked at 0, so Enter passes over it to the button.
        PressEnter(nev);
        EXPECT_EQ(Focused(), Button(w, "rogzit"));
        PressEnter(Focused());
    });
    EXPECT_EQ(rows(CaseKind::Incapacity),
              (QList<PeriodLogRow>{{ThisYear().toStdString(), 1, 0, 0}}));
    EXPECT_EQ(masterDataShown, 0);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(TStartTest, MidYearStartKeepsTheLastReportedSerial) {
    addMasterData();
    setUp(CaseKind::Csed, [](TStart& w) {
        ASSERT_TRUE(Activate(&w));
        auto* nev = Child<QComboBox>(w, "nev");
        // Quarter 1 puts 0 into the serial, so that the change to quarter 3 has something to
        // empty.
        nev->setCurrentIndex(0);
        nev->setCurrentIndex(2);
        QLineEdit* sorsz = Child(w, "sorsz");
        EXPECT_TRUE(sorsz->text().isEmpty()) << "another quarter empties the serial again";
        EXPECT_TRUE(sorsz->isEnabled());
        nev->setFocus();
        PressEnter(nev);
        EXPECT_EQ(Focused(), sorsz);
        Type(sorsz, "120");
        PressEnter(sorsz);
        EXPECT_EQ(Focused(), Button(w, "rogzit"));
        // Set without entering the field, so the check made on leaving it does not refuse a past
        // year.
        Child(w, "ev")->setText("2023");
        Button(w, "rogzit")->click();
    });
    EXPECT_EQ(rows(CaseKind::Csed), (QList<PeriodLogRow>{{"2023", 3, 120, 0}}));
    EXPECT_EQ(log(CaseKind::Csed).NextSerial(), 121);
}

TEST_F(TStartTest, IncompleteFieldsAreRefusedAndNothingIsWritten) {
    addMasterData();
    // Each case lacks one field: the year, the quarter (0 selects none), the serial.
    const struct {
        const char* ev;
        int quarter;
        const char* sorsz;
    } cases[] = {{"", 2, "5"}, {"2030", 0, "5"}, {"2030", 3, ""}};
    for (const auto& c : cases) {
        boxes.answer(MessageBox::Answer::Ok);
        setUp(CaseKind::Gyed, [&c](TStart& w) {
            Fill(w, QString::fromLatin1(c.ev), c.quarter, QString::fromLatin1(c.sorsz));
            Button(w, "rogzit")->click();
            EXPECT_TRUE(w.isVisible()) << "the window stays";
            // Leaving writes no 2020 period here, because the incapacity log is empty; the GYED
            // log therefore stays empty too.
            Button(w, "kilepes")->click();
        });
    }
    EXPECT_EQ(shownTexts(), QStringList(3, "HIBA|Hiányosak az adatok!"));
    EXPECT_TRUE(rows(CaseKind::Gyed).isEmpty());
}

TEST_F(TStartTest, YearBeforeThisOneIsRefusedOnLeavingButRogzitStillWritesIt) {
    addMasterData();
    const QString lastYear = QString::number(QDate::currentDate().year() - 1);
    // The year is left twice, by Enter and by the click, so two warnings need an answer.
    boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::Ok);
    setUp(CaseKind::Incapacity, [&](TStart& w) {
        ASSERT_TRUE(Activate(&w));
        QLineEdit* ev = Child(w, "ev");
        Type(ev, lastYear);
        PressEnter(ev);
        // The warning box took the activation; the window needs it back before the focus is read.
        ASSERT_TRUE(Activate(&w));
        EXPECT_EQ(Focused(), ev);
        Fill(w, lastYear, 2, "7");
        // The click leaves the year, which warns again and keeps the focus; the click still
        // stores.
        QTest::mouseClick(Button(w, "rogzit"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); }));
    });
    EXPECT_EQ(shownTexts(), QStringList(2, "HIBA|Az évszám nem lehet kisebb az adott évnél"));
    EXPECT_EQ(rows(CaseKind::Incapacity), (QList<PeriodLogRow>{{lastYear.toStdString(), 2, 7, 0}}));
}

TEST_F(TStartTest, KilepesOnTheChildcareKindsOpensThe2020PeriodOnlyBesideAnOpenIncapacityRow) {
    for (bool incapacityOpen : {false, true}) {
        SCOPED_TRACE(incapacityOpen);
        // Each round starts from empty logs, so the childcare rows compared below can only come
        // from this round's windows.
        db.exec("DELETE FROM naplo");
        db.exec("DELETE FROM tgyes_naplo");
        db.exec("DELETE FROM gyed_naplo");
        if (incapacityOpen)
            log(CaseKind::Incapacity).AppendPeriod(ThisYear(), 1, 0);
        // Incapacity itself gets no row by being left: its log keeps the size it had, 0 or 1.
        for (CaseKind kind : {CaseKind::Incapacity, CaseKind::Csed, CaseKind::Gyed})
            setUp(kind, [](TStart& w) { Button(w, "kilepes")->click(); });
        const QList<PeriodLogRow> expected =
            incapacityOpen ? QList<PeriodLogRow>{{"2020", 1, 0, 0}} : QList<PeriodLogRow>{};
        EXPECT_EQ(rows(CaseKind::Csed), expected);
        EXPECT_EQ(rows(CaseKind::Gyed), expected);
        EXPECT_EQ(rows(CaseKind::Incapacity).size(), incapacityOpen ? 1 : 0);
    }
}

TEST_F(TStartTest, EscapeLeavesAsKilepes) {
    // With this row in place leaving writes the 2020 period, which shows that Escape did the same
    // as kilepes.
    log(CaseKind::Incapacity).AppendPeriod(ThisYear(), 1, 0);
    setUp(CaseKind::Csed, [](TStart& w) {
        ASSERT_TRUE(Activate(&w));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(rows(CaseKind::Csed), (QList<PeriodLogRow>{{"2020", 1, 0, 0}}));
}

TEST_F(TStartTest, AKindWithAnOpenRowNeverGetsASecond) {
    addMasterData();
    // The refused store must leave this row as it is and add none.
    log(CaseKind::Csed).AppendPeriod("2023", 2, 40);
    boxes.answer(MessageBox::Answer::Ok);
    setUp(CaseKind::Csed, [](TStart& w) {
        Fill(w, ThisYear(), 1, {});
        Button(w, "rogzit")->click();
        EXPECT_TRUE(w.isVisible());
        Button(w, "kilepes")->click();
    });
    EXPECT_EQ(shownTexts(), QStringList{"HIBA|A napló már tartalmaz nyitott időszakot (2023. év "
                                        "2. negyedév), újabb induló időszak nem rögzíthető!"});
    EXPECT_EQ(rows(CaseKind::Csed), (QList<PeriodLogRow>{{"2023", 2, 40, 0}}));
}

TEST_F(TStartTest, FirstSetUpWithoutMasterDataOpensTheMasterDataWindow) {
    setUp(CaseKind::Incapacity, [](TStart& w) {
        Fill(w, ThisYear(), 1, {});
        Button(w, "rogzit")->click();
    });
    // The period is stored all the same; missing master data does not hold it back.
    EXPECT_EQ(masterDataShown, 1);
    EXPECT_EQ(rows(CaseKind::Incapacity).size(), 1);
}

TEST_F(TStartTest, ClosingEmptiesTheFieldsAndNamesTheKind) {
    addMasterData();
    // The same window is used three times, and quarter 1 locks the serial each time. The second
    // and third rounds would show a year, a quarter or a locked serial left over from the one
    // before.
    for (CaseKind kind : domain::kAllCaseKinds)
        setUp(kind, [kind](TStart& w) {
            EXPECT_EQ(Child<QLabel>(w, "tipus")->text(), TStart::Subtitle(kind));
            EXPECT_TRUE(Child(w, "ev")->text().isEmpty());
            EXPECT_EQ(Child<QComboBox>(w, "nev")->currentIndex(), -1);
            EXPECT_TRUE(Child(w, "sorsz")->text().isEmpty());
            EXPECT_TRUE(Child(w, "sorsz")->isEnabled());
            Fill(w, ThisYear(), 1, {});
            Button(w, "rogzit")->click();
        });
    EXPECT_EQ(TStart::Subtitle(CaseKind::Incapacity), "(KERESŐKÉPTELENSÉGI ESETEK)");
    EXPECT_EQ(TStart::Subtitle(CaseKind::Csed), "(CSED ESETEK)");
    EXPECT_EQ(TStart::Subtitle(CaseKind::Gyed), "(GYED ESETEK)");
    EXPECT_EQ(start.windowTitle(), "Telepítés segéd");
}

} // namespace
