/*
 * Opens the five monthly report windows from the main menu, in menu order, with master data and
 * logs set up first so that the items are enabled. A handler queued for each window closes it
 * through its own button, which lets the next click go ahead, and the names seen at the end
 * confirm which window each item opened.
 */
#include "ui/app/AppTestSupport.h"

#include "ui/app/AppWindows.h"
#include "ui/monthly/Tfrmh.h"
#include "ui/monthly/Tfrmhavistat.h"
#include "ui/monthly/Tfrmhoval.h"
#include "ui/monthly/Tfrmletszamstat.h"

#include <QAbstractButton>

using namespace dornave;
using namespace dornave::ui::test;
using Item = dornave::ui::Tfmenu::Item;

namespace {

class MonthlyMenuTest : public AppTest {
protected:
    ui::AppWindows windows{db};
    // A reference into windows, so it must be declared after it.
    ui::Tfmenu& menu = windows.menu();
};

// Each window closes through its own button.
template <class Window> void CloseWith(ModalDriver& modals, const char* button) {
    modals.expect<Window>([button](Window& w) { Button(w, button)->click(); });
}

} // namespace

TEST_F(MonthlyMenuTest, TheHaviJelentesItemsOpenTheirWindows) {
    addMasterData();
    setUpAllLogs();
    windows.activate();
    for (Item item : {Item::HaviFelvitel, Item::HaviModositas, Item::HaviEllenorzoLista,
                      Item::HaviNyomtatvany, Item::HaviLetszam})
        EXPECT_TRUE(menu.itemButton(item)->isEnabled());

    // Queued in the order of the clicks below. Tfrmhoval stands twice because both entry and
    // modification start from it.
    CloseWith<ui::Tfrmhoval>(modals, "Button2");
    CloseWith<ui::Tfrmhoval>(modals, "Button2");
    CloseWith<ui::Tfrmhavistat>(modals, "Button1");
    CloseWith<ui::Tfrmh>(modals, "Button2");
    modals.expect<ui::Tfrmletszamstat>([](ui::Tfrmletszamstat& w) {
        EXPECT_EQ(Child<QLabel>(w, "lblksh")->text(), "12345678000000000");
        Button(w, "Button1")->click();
    });
    for (Item item : {Item::HaviFelvitel, Item::HaviModositas, Item::HaviEllenorzoLista,
                      Item::HaviNyomtatvany, Item::HaviLetszam})
        menu.itemButton(item)->click();
    EXPECT_EQ(modals.seen(),
              (QStringList{"Tfrmhoval", "Tfrmhoval", "Tfrmhavistat", "Tfrmh", "Tfrmletszamstat"}));
}
