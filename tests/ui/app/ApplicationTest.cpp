/*
 * Checks that an exception thrown in an event handler ends as a HIBA box and counts as handled,
 * while a handler that returns normally has its result passed on.
 */
#include "ui/app/Application.h"

#include "store/StoreError.h"
#include "ui/support/UiTest.h"

using namespace dornave;
using dornave::ui::test::UiTest;

namespace {

class ApplicationTest : public UiTest {};

TEST_F(ApplicationTest, FailureInAHandlerIsShownAndTheProgramGoesOn) {
    boxes.answer(ui::MessageBox::Answer::Ok);
    boxes.answer(ui::MessageBox::Answer::Ok);
    EXPECT_TRUE(ui::DeliverShowingFailures(
        []() -> bool {
            throw store::StoreError(store::StoreError::Reason::Engine, "A lemez megtelt.");
        },
        nullptr));
    EXPECT_TRUE(ui::DeliverShowingFailures(
        []() -> bool { throw std::runtime_error("Az olvasás nem sikerült."); }, nullptr));
    // The handler's own false comes back, and the list below has no third box for it.
    EXPECT_FALSE(ui::DeliverShowingFailures([] { return false; }, nullptr));
    EXPECT_EQ(shownTexts(),
              (QStringList{"HIBA|A lemez megtelt.", "HIBA|Az olvasás nem sikerült."}));
}

} // namespace
