/*
 * Checks that the Kimutatas menu item is enabled once master data and logs exist, and that
 * clicking it opens the Tlistazo window.
 */
#include "ui/app/AppTestSupport.h"
#include "ui/app/AppWindows.h"
#include "ui/lists/Tlistazo.h"

#include <QTabWidget>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;
using Item = Tfmenu::Item;

namespace {

class ListsMenuTest : public AppTest {
protected:
    AppWindows windows{db};
};

} // namespace

TEST_F(ListsMenuTest, KimutatasBrowsesTheListsWithEveryPageOpen) {
    addMasterData();
    setUpAllLogs();
    windows.activate();
    ASSERT_TRUE(windows.menu().itemButton(Item::Kimutatas)->isEnabled());
    // Queued before the click, which opens the window. With no cases stored the position reads
    // "0/0", yet page 1 stays open.
    modals.expect<Tlistazo>([](Tlistazo& w) {
        EXPECT_EQ(w.bezar()->text(), "Bezár");
        EXPECT_TRUE(w.pages()->isTabEnabled(1));
        EXPECT_EQ(w.position()->text(), "0/0");
        w.bezar()->click();
    });
    windows.menu().itemButton(Item::Kimutatas)->click();
    EXPECT_EQ(modals.seen(), QStringList{"Tlistazo"});
}
