/*
 * Checks the shared helpers that decide how windows look and how they are operated: the error
 * page, the field colours, the names given to controls, and the way a click or a focus change
 * treats a field. The first three are tested on widgets that are never shown. The focus tests need
 * a window that is shown and active, because Qt gives the keyboard focus only there.
 */
#include "ui/support/UiTest.h"

#include "ui/common/ErrorPage.h"
#include "ui/common/FieldColours.h"
#include "ui/common/Focus.h"
#include "ui/common/Naming.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

TEST(ErrorPage, ShowsLinesInCapitalsReadOnlyWithoutWrapping) {
    ErrorPage page;
    // Mixed case goes in and capitals come out, ő and ű included, so the conversion has to know
    // more than plain ASCII letters.
    page.setLines({QStringLiteral("a táppénz alapja mező nincs kitöltve"),
                   QStringLiteral("Nem megfelelő a gyermek születési dátuma ő ű")});
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(page.lines(),
              (QStringList{QStringLiteral("A TÁPPÉNZ ALAPJA MEZŐ NINCS KITÖLTVE"),
                           QStringLiteral("NEM MEGFELELŐ A GYERMEK SZÜLETÉSI DÁTUMA Ő Ű")}));
    const QPlainTextEdit* memo = page.memo();
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    page.clear();
    EXPECT_TRUE(page.lines().isEmpty());
}

TEST(ErrorPage, HidesAndShowsItsTab) {
    QTabWidget tabs;
    tabs.addTab(new QWidget, QStringLiteral("Alap adatok"));
    // On the heap without a delete, since the tab widget takes ownership in addTab. The page is
    // made first and finds its tab only after it was added.
    auto* page = new ErrorPage;
    const int index = tabs.addTab(page, QStringLiteral("HIBA"));
    page->setPageVisible(false);
    EXPECT_FALSE(tabs.isTabVisible(index));
    page->setPageVisible(true);
    EXPECT_TRUE(tabs.isTabVisible(index));
}

TEST(FieldColours, MarksAndClears) {
    QLineEdit edit;
    QComboBox list;
    // The casts give both pointers one type, which the braced list needs.
    for (QWidget* field : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&list)}) {
        EXPECT_EQ(FieldColours::of(field), FieldColours::Colour::None);
        FieldColours::markFaulty(field);
        EXPECT_EQ(FieldColours::of(field), FieldColours::Colour::Faulty);
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::yellow));
        // Marked straight over the yellow, without a clear() between: the new colour has to
        // replace the old one.
        FieldColours::markAccepted(field);
        EXPECT_EQ(FieldColours::of(field), FieldColours::Colour::Accepted);
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0x90, 0xEE, 0x90));
        FieldColours::clear(field);
        EXPECT_EQ(FieldColours::of(field), FieldColours::Colour::None);
    }
}

TEST(Naming, GivesSystemNameAndLabel) {
    QWidget window;
    auto* taj = new QLineEdit(&window);
    Name(taj, QStringLiteral("b5"), QStringLiteral("TAJ"));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("b5")), taj);
    EXPECT_EQ(taj->accessibleName(), QStringLiteral("TAJ"));

    auto* label = new QLabel(QStringLiteral("&Születési év"), &window);
    auto* ev = new QLineEdit(&window);
    // Given a label instead of a text, Name also makes the field the label's buddy and takes the
    // accessible name from it without the & that marks the shortcut letter.
    Name(ev, QStringLiteral("b7"), label);
    EXPECT_EQ(label->buddy(), ev);
    EXPECT_EQ(ev->accessibleName(), QStringLiteral("Születési év"));

    // A Designer window names its controls and sets the buddies; the labels give the rest.
    auto* designed = new QLineEdit(&window);
    auto* designedLabel = new QLabel(QStringLiteral("GYERMEK TAJ SZÁMA:"), &window);
    designedLabel->setBuddy(designed);
    // Only designed gets a name here that it lacked. taj has no label pointing to it and keeps the
    // name given above.
    NameFromBuddies(&window);
    EXPECT_EQ(designed->accessibleName(), QStringLiteral("GYERMEK TAJ SZÁMA:"));
    EXPECT_EQ(taj->accessibleName(), QStringLiteral("TAJ"));
}

class FocusTest : public UiTest {};

TEST_F(FocusTest, FieldsComeWithTheirTextSelected) {
    QWidget window;
    auto* first = new QLineEdit(QStringLiteral("2023"), &window);
    auto* clicked = new QLineEdit(QStringLiteral("  1425,00"), &window);
    // The window has no layout, so without the move both fields would lie on top of each other and
    // the click could hit the wrong one.
    clicked->move(0, 40);
    SelectAllOnClick(clicked);
    window.show();
    ASSERT_TRUE(Activate(&window));

    FocusField(first);
    EXPECT_EQ(first->selectedText(), QStringLiteral("2023"));
    // A plain click would only set the cursor and select nothing; SelectAllOnClick makes it select
    // the whole text.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Focused(), clicked);
    EXPECT_EQ(clicked->selectedText(), QStringLiteral("  1425,00"));
}

TEST_F(FocusTest, ClickCanSendTheFocusOn) {
    QWidget window;
    auto* start = new QLineEdit(&window);
    auto* end = new QLineEdit(&window);
    end->move(0, 40);
    int rightClicks = 0;
    // Runs on a left click. While start is empty it sends the focus there, otherwise the clicked
    // field keeps it.
    OnClick(end, [&] {
        if (start->text().isEmpty())
            FocusField(start);
    });
    OnClick(
        end, [&] { ++rightClicks; }, Qt::RightButton);
    window.show();
    ASSERT_TRUE(Activate(&window));

    QTest::mouseClick(end, Qt::LeftButton);
    EXPECT_EQ(Focused(), start);
    start->setText(QStringLiteral("2023.02.01"));
    QTest::mouseClick(end, Qt::LeftButton);
    EXPECT_EQ(Focused(), end);
    // Two left clicks have happened by now, and the handler for the right button must have seen
    // neither.
    EXPECT_EQ(rightClicks, 0);
    QTest::mouseClick(end, Qt::RightButton);
    EXPECT_EQ(rightClicks, 1);
}

} // namespace
