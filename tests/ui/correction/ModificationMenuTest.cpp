/*
 * Clicks the three modification entries of the menu in turn and checks that each opens the same
 * form, preset to its own case kind.
 */
#include "ui/app/AppTestSupport.h"
#include "ui/app/AppWindows.h"
#include "ui/correction/Tmod_form.h"

#include <QComboBox>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using Item = Tfmenu::Item;

TEST_F(AppTest, EachKindsModositasOpensTheFormWithItsKind) {
    addMasterData();
    setUpAllLogs();
    AppWindows windows{db};
    windows.activate();
    for (const auto& [item, index] :
         {std::pair{Item::KeresoModositas, 0}, std::pair{Item::CsedModositas, 1},
          std::pair{Item::GyedModositas, 2}}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(windows.menu().itemButton(item)->isEnabled());
        // Armed before the click below, because the window is handled while that click is still
        // running. The init-capture copies index, as C++17 lambdas cannot capture a structured
        // binding by name.
        modals.expect<Tmod_form>([index = index](Tmod_form& form) {
            EXPECT_EQ(form.windowTitle(), "MÓDOSÍTÁS / KORREKCIÓ");
            EXPECT_EQ(form.findChild<QComboBox*>("cbtip")->currentIndex(), index);
            EXPECT_TRUE(form.keresoAblak()->isEnabled());
            form.kilepes()->click();
        });
        windows.menu().itemButton(item)->click();
    }
    EXPECT_EQ(modals.seen(), QStringList({"Tmod_form", "Tmod_form", "Tmod_form"}));
}
