/*
 * Plays the start of the program and clicks on its main menu against a temporary database.
 * Activation is the centre: it upgrades an old structure, reports faulty records, offers to take
 * over older data when the incapacity log is empty and shows the set-up windows. A test prepares
 * logs and master data, queues the box answers and window handlers it expects, then activates or
 * clicks. Afterwards it compares the boxes and windows seen, in order, and the rows written.
 */
#include "AppTestSupport.h"
#include "store/Schema.h"
#include "store/StructureUpgrade.h"
#include "ui/app/AppWindows.h"
#include "ui/app/TStart.h"
#include "ui/app/Tm_bevit.h"
#include "ui/common/EntryPeriod.h"

#include <QAbstractButton>
#include <QDir>

using namespace dornave;
using namespace dornave::ui::test;
using domain::CaseKind;
using domain::PeriodLogRow;
using ui::AppWindows;
using ui::MessageBox;
using ui::Tm_bevit;
using ui::TStart;
using Group = ui::Tfmenu::Group;
using Item = ui::Tfmenu::Item;

namespace {

const QString kTakeOverQuestion =
    QStringLiteral("INFORMÁCIÓ|Jelenleg üres az adatbázis. Konvertáljam az előző WINDOWS-os "
                   "verziójú programban rögzített adatokat?");

// Rebuilds the table of an upgrade without the upgrade's columns, as a database of the older
// structure has it.
void WithoutUpgrade(store::Database& db, store::Upgrade upgrade) {
    // The definition is the current one less this upgrade's columns. Two calls for upgrades of the
    // same table would therefore bring back the columns the first call left out.
    const store::TableDef& table = store::UpgradeTable(upgrade);
    std::vector<store::ColumnDef> columns;
    for (const store::ColumnDef& c : table.columns)
        if (c.addedBy != upgrade)
            columns.push_back(c);
    // The table's rows are lost with it, so data a test needs there has to be added afterwards.
    db.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table.name)));
    db.exec(store::CreateTableSql({table.name, columns}));
}

// The windows are built after the db of AppTest and destroyed before it. They get db before SetUp
// has called create() on it.
class StartupTest : public AppTest {
protected:
    // Sets up a period the way the user does: a quarter-1 start of this year.
    static void SetUpFirstQuarter(TStart& w) {
        Child(w, "ev")->setText(ThisYear());
        // The serial is left alone: choosing quarter 1 puts 0 there and locks the field.
        Child<QComboBox>(w, "nev")->setCurrentIndex(0);
        Button(w, "rogzit")->click();
    }
    static void FillMasterData(Tm_bevit& w) {
        Child(w, "ado")->setText(kAdo);
        Child(w, "b1")->setText(kNyilvSzam);
        Child(w, "eksh")->setText("12345678000000000");
        Child(w, "b2")->setText("Minta Kft.");
        Child(w, "b3")->setText("Budapest");
        Button(w, "rogzit")->click();
    }
    // The missing passz_nap beside an akt_passz of '3' is what the activation reports as faulty.
    void addFaultyRecord(int sorszam = 1) {
        db.exec("INSERT INTO tetelek (ev, negyed, sorszam, akt_passz, passz_nap, floppy) "
                "VALUES ('2003', '2', ?, '3', NULL, '0')",
                {sorszam});
    }
    // A database in use: master data and every log set up.
    void inUse() {
        addMasterData();
        setUpAllLogs();
    }
    // True once every queued window handler and box answer has been used; false when 20 seconds
    // pass first. Needed after show(), whose work goes on in the event loop; after activate() or
    // click() the tests can check at once.
    bool waitUntilDone() {
        return QTest::qWaitFor(
            [this] { return modals.pending() == 0 && boxes.pendingAnswers() == 0; }, 20000);
    }

    AppWindows windows{db};
    ui::Tfmenu& menu = windows.menu();
};

// Three set-up windows and the master data window come in turn. Storing the first period finds no
// master data, so m_bevit comes before the second Start.
TEST_F(StartupTest, FirstStartOnAnEmptyDatabaseLeadsToAUsableMenu) {
    boxes.answer(MessageBox::Answer::No);
    modals.expect<TStart>([](TStart& w) {
        EXPECT_EQ(Child<QLabel>(w, "tipus")->text(), "(KERESŐKÉPTELENSÉGI ESETEK)");
        SetUpFirstQuarter(w);
    });
    modals.expect<Tm_bevit>([](Tm_bevit& w) { FillMasterData(w); });
    modals.expect<TStart>([](TStart& w) {
        EXPECT_EQ(Child<QLabel>(w, "tipus")->text(), "(CSED ESETEK)");
        SetUpFirstQuarter(w);
    });
    // GYED is left without storing. Its log still gets the 2020 quarter 1 row checked below,
    // because the incapacity log has an open row by then.
    modals.expect<TStart>([](TStart& w) { Button(w, "kilepes")->click(); });
    int takeOvers = 0;
    windows.activation().setTakeOver([&] { ++takeOvers; });

    windows.show();
    ASSERT_TRUE(waitUntilDone());

    EXPECT_EQ(shownTexts(), QStringList{kTakeOverQuestion});
    EXPECT_EQ(takeOvers, 0);
    EXPECT_EQ(modals.seen(), (QStringList{"Start", "m_bevit", "Start", "Start"}));
    const PeriodLogRow open{ThisYear().toStdString(), 1, 0, 0};
    EXPECT_EQ(log(CaseKind::Incapacity).rows(), QList<PeriodLogRow>{open});
    EXPECT_EQ(log(CaseKind::Csed).rows(), QList<PeriodLogRow>{open});
    EXPECT_EQ(log(CaseKind::Gyed).rows(), (QList<PeriodLogRow>{{"2020", 1, 0, 0}}));
    EXPECT_EQ(store::MasterDataRepository(db).count(), 1);
    EXPECT_TRUE(menu.isVisible());
    for (Group g : {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak})
        EXPECT_TRUE(menu.isExpandable(g));
    EXPECT_TRUE(menu.itemButton(Item::Torzsadat)->isEnabled());
}

TEST_F(StartupTest, SecondStartShowsNothing) {
    inUse();
    windows.show();
    // Gives the event loop time to bring up whatever show() might have queued; without it the
    // empty lists below would prove little. activate() then repeats the check directly.
    QTest::qWait(50);
    windows.activate();
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(modals.seen().isEmpty());
    EXPECT_TRUE(menu.isExpandable(Group::Kereso));
    EXPECT_EQ(windows.activation().faultyCount(), 0);
}

TEST_F(StartupTest, TakeOverRunsOnYesAndTheSetUpFollowsWhileTheLogIsStillEmpty) {
    addMasterData();
    boxes.answer(MessageBox::Answer::Yes);
    int takeOvers = 0;
    // Fills the incapacity log alone, with 57 as the last serial. The childcare logs stay empty
    // and still no set-up window comes: activation looks at the incapacity log again after the
    // take-over, and that log decides.
    windows.activation().setTakeOver([&] {
        ++takeOvers;
        log(CaseKind::Incapacity).AppendPeriod("2023", 4, 57);
    });
    windows.activate();
    EXPECT_EQ(takeOvers, 1);
    EXPECT_EQ(shownTexts(), QStringList{kTakeOverQuestion});
    EXPECT_TRUE(modals.seen().isEmpty()) << "the taken-over log needs no set-up";
}

TEST_F(StartupTest, SetUpSkipsAKindWhoseLogIsOpenAlready) {
    addMasterData();
    // CSED stands between the two kinds to be set up, so the window after the incapacity one must
    // already be for GYED. This row has to stay as it is: 2023, quarter 2, serial 40.
    log(CaseKind::Csed).AppendPeriod("2023", 2, 40);
    boxes.answer(MessageBox::Answer::No);
    modals.expect<TStart>([](TStart& w) { SetUpFirstQuarter(w); });
    modals.expect<TStart>([](TStart& w) {
        EXPECT_EQ(Child<QLabel>(w, "tipus")->text(), "(GYED ESETEK)");
        SetUpFirstQuarter(w);
    });
    windows.activate();
    EXPECT_EQ(log(CaseKind::Csed).rows(), (QList<PeriodLogRow>{{"2023", 2, 40, 0}}));
    EXPECT_EQ(log(CaseKind::Gyed).openRowCount(), 1);
}

TEST_F(StartupTest, LeavingTheIncapacitySetUpKeepsTheCaseGroupsClosed) {
    addMasterData();
    boxes.answer(MessageBox::Answer::No);
    // All three windows are left. With no open incapacity row, leaving the childcare ones writes
    // no 2020 period, so the three logs stay empty.
    for (int i = 0; i < 3; ++i)
        modals.expect<TStart>([](TStart& w) { Button(w, "kilepes")->click(); });
    windows.activate();
    for (Group g : {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak})
        EXPECT_FALSE(menu.isExpandable(g));
    EXPECT_FALSE(menu.itemButton(Item::Torzsadat)->isEnabled());
    EXPECT_TRUE(menu.isExpandable(Group::Havi));

    // The incapacity "Felvitel" then opens the set-up window instead of an entry form.
    modals.expect<TStart>([](TStart& w) {
        EXPECT_EQ(Child<QLabel>(w, "tipus")->text(), "(KERESŐKÉPTELENSÉGI ESETEK)");
        SetUpFirstQuarter(w);
    });
    menu.itemButton(Item::KeresoFelvitel)->click();
    EXPECT_EQ(log(CaseKind::Incapacity).openRowCount(), 1);
    // One stored incapacity period opens the childcare groups and the lists too.
    for (Group g : {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak})
        EXPECT_TRUE(menu.isExpandable(g)) << "the activation after the window opens them again";
    EXPECT_TRUE(menu.itemButton(Item::KeresoFelvitel)->isEnabled())
        << "with a filled log the item opens the entry form";
}

// The program ended during the set-up: the childcare logs are still empty.
TEST_F(StartupTest, FelvitelOfAKindWithAnEmptyLogOffersItsSetUp) {
    addMasterData();
    log(CaseKind::Incapacity).AppendPeriod("2023", 1, 0);
    const struct {
        CaseKind kind;
        Item item;
        const char* subtitle;
    } cases[] = {{CaseKind::Csed, Item::CsedFelvitel, "(CSED ESETEK)"},
                 {CaseKind::Gyed, Item::GyedFelvitel, "(GYED ESETEK)"}};
    for (const auto& c : cases) {
        QList<ui::EntryPeriod> periods;
        windows.connectEntryForm(c.kind, [&](const ui::EntryPeriod& p) { periods << p; });
        modals.expect<TStart>([&c](TStart& w) {
            EXPECT_EQ(Child<QLabel>(w, "tipus")->text(), c.subtitle);
            SetUpFirstQuarter(w);
        });
        // The set-up window is modal and closes within click(), so the log has its row when the
        // click returns. The second click finds that row and opens the form; with 0 as the stored
        // serial the next is 1.
        menu.itemButton(c.item)->click();
        EXPECT_TRUE(periods.isEmpty()) << "the set-up window alone, as for the incapacity item";
        EXPECT_EQ(log(c.kind).rows(), (QList<PeriodLogRow>{{ThisYear().toStdString(), 1, 0, 0}}));

        menu.itemButton(c.item)->click();
        ASSERT_EQ(periods.size(), 1);
        EXPECT_EQ(periods[0].ev, ThisYear());
        EXPECT_EQ(periods[0].nextSerial, 1);
    }
    EXPECT_TRUE(shownTexts().isEmpty()) << "no dead end at the master data";
}

TEST_F(StartupTest, OldStructureIsUpgradedOnceWithItsMessagesAfterABackup) {
    inUse();
    // Two upgrades are undone, so two message boxes need an answer; the single activation below
    // applies both.
    WithoutUpgrade(db, store::Upgrade::Alter2020);
    WithoutUpgrade(db, store::Upgrade::Alter);
    boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::Ok);
    windows.activate();
    EXPECT_EQ(shownTexts(), (QStringList{"|Struktúra változás miatt, módosult a HAVI adatbázis!",
                                         "|Struktúra változás miatt, módosult az adatbázis!"}));
    EXPECT_TRUE(store::StructureUpgrade(db).missing().isEmpty());
    // Both upgrades share one backup file. The second activation finds nothing missing and so
    // makes neither a message nor another backup.
    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList(QDir::Files).size(), 1);

    boxes.clearShown();
    windows.activate();
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList(QDir::Files).size(), 1);
}

TEST_F(StartupTest, UpgradesWithoutAMessageOfTheirOwnAreSilent) {
    inUse();
    WithoutUpgrade(db, store::Upgrade::Alter3);
    windows.activate();
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(store::StructureUpgrade(db).isApplied(store::Upgrade::Alter3));
}

TEST_F(StartupTest, FaultyIncapacityRecordsAreReportedAndTheirWindowShown) {
    inUse();
    addFaultyRecord();
    boxes.answer(MessageBox::Answer::Ok);
    int shown = 0;
    // Corrects nothing and returns 1, as many records as are still faulty, so the count stays 1
    // after the window.
    windows.activation().setFaultyRecordsWindow([&] {
        ++shown;
        return 1;
    });
    windows.activate();
    EXPECT_EQ(shownTexts(), QStringList{"|A PASSZÍV NAPOK mező kitöltésénél 1 esetben hiba van!"});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(windows.activation().faultyCount(), 1);
    EXPECT_EQ(db.scalar("SELECT passz_nap FROM tetelek").toInt(), 0);
}

TEST_F(StartupTest, FloppyAsksAboutFaultyRecordsFirst) {
    inUse();
    addFaultyRecord(1);
    addFaultyRecord(2);
    int reports = 0;
    int faultyWindows = 0;
    windows.connectReportWindow([&] { ++reports; });
    windows.activation().setFaultyRecordsWindow([&] {
        ++faultyWindows;
        return 2;
    });
    boxes.answer(MessageBox::Answer::Ok);
    windows.activate();
    ASSERT_EQ(windows.activation().faultyCount(), 2);
    boxes.clearShown();
    faultyWindows = 0;

    boxes.answer(MessageBox::Answer::No);
    menu.itemButton(Item::Floppy)->click();
    EXPECT_EQ(shownTexts(),
              QStringList{"INFORMÁCIÓ|A PASSZÍV NAPOK mező kitöltésénél hiba van! Javítja?"});
    EXPECT_EQ(faultyWindows, 0) << "No leaves the user on the menu";
    EXPECT_EQ(reports, 0);

    boxes.answer(MessageBox::Answer::Yes);
    boxes.answer(MessageBox::Answer::Ok); // the activation after the window reports them again
    menu.itemButton(Item::Floppy)->click();
    // Yes opens the window once. It corrects nothing, so the activation that follows reports the
    // records again and opens it a second time: 1 + 1 = 2, with no report window meanwhile.
    EXPECT_EQ(faultyWindows, 2);
    EXPECT_EQ(reports, 0);

    // With the records gone the next activation finds nothing faulty, and Floppy goes straight to
    // the report window without a question.
    db.exec("DELETE FROM tetelek");
    windows.activate();
    menu.itemButton(Item::Floppy)->click();
    EXPECT_EQ(reports, 1);
}

TEST_F(StartupTest, MonthlyItemsNeedARegistrationNumber) {
    setUpAllLogs();
    int opened = 0;
    windows.connectMonthlyItem(Item::HaviFelvitel, [&] { ++opened; });
    windows.connectMonthlyItem(Item::HaviModositas, [&] { ++opened; });
    boxes.answer(MessageBox::Answer::Ok);
    boxes.answer(MessageBox::Answer::Ok);
    menu.itemButton(Item::HaviFelvitel)->click();
    menu.itemButton(Item::HaviModositas)->click();
    EXPECT_EQ(shownTexts(),
              QStringList(2, "|Hiba a munkáltatói adatoknál! Kérem megfelelően töltse ki."));
    EXPECT_EQ(opened, 0);

    // There is no activation in between: the number is looked up at the click, so the one just
    // saved counts at once.
    addMasterData();
    boxes.clearShown();
    menu.itemButton(Item::HaviFelvitel)->click();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(StartupTest, ImportOnlyIntoAnEmptyLog) {
    // The logs hold a period with serial 0 and there are no records; the open periods alone are
    // enough to refuse the import.
    inUse();
    int opened = 0;
    windows.connectImportWindow([&] { ++opened; });
    boxes.answer(MessageBox::Answer::Ok);
    menu.itemButton(Item::Importalas)->click();
    EXPECT_EQ(shownTexts(), QStringList{"INFORMÁCIÓ|Csak üres adatbázisba lehet importálni!"});
    EXPECT_EQ(opened, 0);
}

TEST_F(StartupTest, EntryFormsOpenWithTheirPeriodAndTorzsadatWithTheMasterData) {
    inUse();
    // Moves the CSED serial from 0 to 1, so the form is offered 2 as the next one.
    log(CaseKind::Csed).RecordStored();
    QList<ui::EntryPeriod> periods;
    windows.connectEntryForm(CaseKind::Csed, [&](const ui::EntryPeriod& p) { periods << p; });
    EXPECT_TRUE(menu.itemButton(Item::CsedFelvitel)->isEnabled());
    EXPECT_TRUE(menu.itemButton(Item::CsedModositas)->isEnabled());
    menu.itemButton(Item::CsedFelvitel)->click();
    ASSERT_EQ(periods.size(), 1);
    EXPECT_EQ(periods[0].ev, "2023");
    EXPECT_EQ(periods[0].nextSerial, 2);
    EXPECT_EQ(periods[0].nyilv_szam, kNyilvSzam);

    modals.expect<Tm_bevit>([](Tm_bevit& w) {
        EXPECT_EQ(Child(w, "b1")->text(), kNyilvSzam);
        EXPECT_FALSE(Child(w, "b1")->isEnabled());
        Button(w, "megsem")->click();
    });
    menu.itemButton(Item::Torzsadat)->click();
    EXPECT_EQ(modals.seen(), QStringList{"m_bevit"});
}

} // namespace
