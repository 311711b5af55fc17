/*
 * Drives the main menu window with clicks and key presses and checks which groups are open, which
 * items can be used and how the window may be closed. The fixture shows and activates a new menu
 * for each test; buttons are reached by object name, while state is set and read through the Group
 * and Item values. Four case groups exclude one another and can be made unavailable together,
 * whereas Havi and Beallitasok keep their own state. Handlers for modal windows and answers for
 * message boxes have to be registered before the event that opens them.
 */
#include "ui/app/Tfmenu.h"
#include "ui/app/Splash.h"
#include "ui/support/ModalDriver.h"
#include "ui/support/UiTest.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>

using namespace dornave::ui;
using namespace dornave::ui::test;
using Group = Tfmenu::Group;
using Item = Tfmenu::Item;

namespace {

class TfmenuTest : public UiTest {
protected:
    void SetUp() override {
        menu.show();
        // The tests that press keys depend on the focused widget, which needs an active window. A
        // fatal failure here makes the framework skip the test body.
        ASSERT_TRUE(Activate(&menu));
    }
    QAbstractButton* named(const char* name) {
        auto* button = menu.findChild<QAbstractButton*>(QLatin1String(name));
        // ASSERT macros work only in functions that return void, so a missing button is recorded
        // under its name and null still goes back to the caller.
        EXPECT_TRUE(button) << name;
        return button;
    }
    QStringList visibleItems(const char* group) {
        QStringList texts;
        const QWidget* header = named(group);
        const int index = header->parentWidget()->layout()->indexOf(header);
        // Relies on the layout of the menu: the widget right after a group header is the container
        // of its items. Putting anything between the two would make this read the wrong widget.
        QWidget* items = header->parentWidget()->layout()->itemAt(index + 1)->widget();
        // Visibility is asked relative to the container, so a collapsed group still lists its
        // items, while an item that is itself hidden is left out.
        for (const QAbstractButton* item : items->findChildren<QAbstractButton*>())
            if (item->isVisibleTo(items))
                texts << item->accessibleName();
        return texts;
    }

    Tfmenu menu;
    ModalDriver modals;
};

TEST_F(TfmenuTest, GroupsAndItemsInOrderWithTheirNames) {
    EXPECT_EQ(menu.windowTitle(), "DORNAVE FŐMENÜ * V7.97");
    const struct {
        const char* name;
        const char* text;
        bool expanded;
        QStringList items;
    } groups[] = {
        {"nbgKereso", "Lezárt keresőképtelen esetek", false, {"Felvitel", "Módosítás / Korrekció"}},
        {"nbgCsed", "Csecsemőgondozási díj", false, {"Felvitel", "Módosítás / Korrekció"}},
        {"nbgGyed",
         "Gyermekgondozási/örökbefogadói díj",
         false,
         {"Felvitel", "Módosítás / Korrekció"}},
        {"nbgHavi",
         "Havi jelentés",
         true,
         {"Felvitel", "Módosítás / Korrekció", "Ellenőrző lista", "Nyomtatvány",
          "Létszám adatok ellenőrzése"}},
        {"nbgBeallitasok",
         "Beállítások / Eszközök",
         true,
         {"Törzsadat", "Floppy készítés", "Segédtáblák importálása", "Mentés visszatöltése",
          "Kapcsolat"}},
        {"nbgListak", "Listák", false, {"Kimutatás"}},
    };
    for (const auto& g : groups) {
        SCOPED_TRACE(g.name);
        QAbstractButton* header = named(g.name);
        EXPECT_EQ(header->accessibleName(), QString::fromUtf8(g.text));
        EXPECT_EQ(header->isChecked(), g.expanded);
        EXPECT_EQ(visibleItems(g.name), g.items);
    }
    QAbstractButton* import = named("nbImportalas");
    EXPECT_EQ(import->accessibleName(), "Importálás");
    // The import button exists and has its name, but stays hidden even relative to the menu.
    EXPECT_FALSE(import->isVisibleTo(&menu));
    EXPECT_EQ(named("nbgKilepes")->accessibleName(), "Kilépés");
    EXPECT_FALSE(named("nbgKilepes")->isCheckable()) << "Kilépés cannot be expanded";
    // Ties object names to Item values, so that a test using one way of reaching a button means
    // the same button as the other.
    EXPECT_EQ(named("nbKeresoFelvitel"), menu.itemButton(Item::KeresoFelvitel));
    EXPECT_EQ(named("nbKimutatas"), menu.itemButton(Item::Kimutatas));
}

TEST_F(TfmenuTest, AnItemIsEnabledOnceItHasAnAction) {
    QAbstractButton* item = menu.itemButton(Item::HaviNyomtatvany);
    EXPECT_FALSE(item->isEnabled());
    int runs = 0;
    menu.setItemAction(Item::HaviNyomtatvany, [&] { ++runs; });
    EXPECT_TRUE(item->isEnabled());
    item->click();
    EXPECT_EQ(runs, 1);
    // An empty function takes the action away again, and the item goes back to disabled.
    menu.setItemAction(Item::HaviNyomtatvany, {});
    EXPECT_FALSE(item->isEnabled());
}

TEST_F(TfmenuTest, ExpandingOneCaseGroupClosesTheOthersButNotTheMonthlyOrSettingsGroups) {
    const Group exclusive[] = {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak};
    for (Group opened : exclusive) {
        // Tries to open all the groups but the one under test. As they exclude one another, only
        // the last one set stays open: for Kereso, opening Csed, Gyed and Listak in turn leaves
        // just Listak, which the click must then close.
        for (Group other : exclusive)
            menu.setExpanded(other, other != opened);
        // Havi is closed and Beallitasok keeps its initial open state, so the checks below catch a
        // click that changes either of them in either direction.
        menu.setExpanded(Group::Havi, false);
        QTest::mouseClick(named(opened == Group::Kereso ? "nbgKereso"
                                : opened == Group::Csed ? "nbgCsed"
                                : opened == Group::Gyed ? "nbgGyed"
                                                        : "nbgListak"),
                          Qt::LeftButton);
        for (Group other : exclusive)
            EXPECT_EQ(menu.isExpanded(other), other == opened) << int(opened) << int(other);
        EXPECT_FALSE(menu.isExpanded(Group::Havi));
        EXPECT_TRUE(menu.isExpanded(Group::Beallitasok));
    }
    // The same rule holds for calls from code: opening Havi leaves Csed open, opening Kereso
    // closes it.
    menu.setExpanded(Group::Csed, true);
    menu.setExpanded(Group::Havi, true);
    menu.setExpanded(Group::Beallitasok, false);
    EXPECT_TRUE(menu.isExpanded(Group::Csed));
    menu.setExpanded(Group::Kereso, true);
    EXPECT_FALSE(menu.isExpanded(Group::Csed));
    EXPECT_TRUE(menu.isExpanded(Group::Havi));
    QTest::mouseClick(named("nbgKereso"), Qt::LeftButton);
    EXPECT_FALSE(menu.isExpanded(Group::Kereso)) << "a second click collapses";
}

TEST_F(TfmenuTest, WithoutAPeriodLogTheCaseGroupsAndTwoItemsClose) {
    // An item without an action is disabled anyway, so all three get one first. Otherwise the
    // checks for disabled items would pass for the wrong reason.
    menu.setItemAction(Item::Torzsadat, [] {});
    menu.setItemAction(Item::Floppy, [] {});
    menu.setItemAction(Item::HaviFelvitel, [] {});
    menu.setExpanded(Group::Kereso, true);
    // Kereso is open at this point, so this also shows that withdrawing the groups collapses an
    // open one; setExpanded has no effect on them afterwards.
    menu.setCaseGroupsAvailable(false);
    for (Group g : {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak}) {
        EXPECT_FALSE(menu.isExpandable(g));
        EXPECT_FALSE(menu.isExpanded(g));
        menu.setExpanded(g, true);
        EXPECT_FALSE(menu.isExpanded(g));
    }
    EXPECT_TRUE(menu.isExpandable(Group::Havi));
    EXPECT_TRUE(menu.isExpandable(Group::Beallitasok));
    EXPECT_FALSE(menu.itemButton(Item::Torzsadat)->isEnabled());
    EXPECT_FALSE(menu.itemButton(Item::Floppy)->isEnabled());
    EXPECT_TRUE(menu.itemButton(Item::HaviFelvitel)->isEnabled());

    // The actions set earlier are kept through the withdrawal, so both items come back without
    // being set again.
    menu.setCaseGroupsAvailable(true);
    for (Group g : {Group::Kereso, Group::Csed, Group::Gyed, Group::Listak})
        EXPECT_TRUE(menu.isExpandable(g));
    EXPECT_TRUE(menu.itemButton(Item::Torzsadat)->isEnabled());
    EXPECT_TRUE(menu.itemButton(Item::Floppy)->isEnabled());
}

TEST_F(TfmenuTest, F1ShowsTheSplashModallyThenTheActivationRunsAgain) {
    int afterModal = 0;
    menu.setAfterModal([&] { ++afterModal; });
    // The handler runs while the splash is open, which is why afterModal is still 0 inside it. Its
    // mouse click closes the splash, and only then does the key press below return.
    modals.expect<Splash>([&](Splash& splash) {
        EXPECT_TRUE(splash.isModal());
        EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QStringList lines;
        for (const QLabel* label : splash.findChildren<QLabel*>())
            lines << label->text();
        EXPECT_EQ(lines, (QStringList{Splash::FundName, "DORNAVE V7.97"}));
        EXPECT_EQ(afterModal, 0);
        QTest::mouseClick(&splash, Qt::LeftButton);
    });
    QTest::keyClick(&menu, Qt::Key_F1);
    EXPECT_EQ(modals.seen(), QStringList{"splash"});
    EXPECT_EQ(afterModal, 1);
    EXPECT_FALSE(menu.findChild<Splash*>()) << "the splash is destroyed again";
}

TEST_F(TfmenuTest, KapcsolatAndKilepes) {
    boxes.answer(MessageBox::Answer::Ok);
    named("nbKapcsolat")->click();
    EXPECT_EQ(shownTexts(), QStringList{"Információ|" + Tfmenu::ContactText});

    QSignalSpy closed(&menu, &Tfmenu::closed);
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_FALSE(menu.windowFlags().testFlag(button)) << "no caption buttons";
    // With this flag Qt takes the caption buttons from the flags alone and adds no default ones.
    EXPECT_TRUE(menu.windowFlags().testFlag(Qt::CustomizeWindowHint));
    QCloseEvent fromTheWindowManager;
    // A spontaneous event counts as coming from the window system, unlike a close made by the
    // program. The flag must be set before delivery.
    QSpontaneKeyEvent::setSpontaneous(&fromTheWindowManager);
    // Delivered through notify because sendEvent would reset the spontaneous flag, and the menu
    // would then see an ordinary close from code.
    qApp->notify(&menu, &fromTheWindowManager);
    EXPECT_FALSE(fromTheWindowManager.isAccepted());
    EXPECT_EQ(closed.count(), 0);

    named("nbgKilepes")->click();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(menu.isVisible());
}

// Enter on the focused item acts as a click: an item, a group header, the "Kilépés" command.
TEST_F(TfmenuTest, EnterActivatesTheFocusedItem) {
    boxes.answer(MessageBox::Answer::Ok);
    named("nbKapcsolat")->setFocus();
    PressEnter(Focused());
    EXPECT_EQ(shownTexts(), QStringList{"Információ|" + Tfmenu::ContactText});
    // The message box took the activation, and the next setFocus counts only in an active window.
    ASSERT_TRUE(Activate(&menu));

    menu.setCaseGroupsAvailable(true);
    named("nbgListak")->setFocus();
    PressEnter(Focused());
    EXPECT_TRUE(menu.isExpanded(Group::Listak));

    QSignalSpy closed(&menu, &Tfmenu::closed);
    named("nbgKilepes")->setFocus();
    PressEnter(Focused());
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
