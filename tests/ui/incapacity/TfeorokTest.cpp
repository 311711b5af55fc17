/*
 * Drives the modal Tfeorok window through a handler registered before choose() is called, so the
 * typing and clicking happen while choose() is still waiting for its result. The first test
 * narrows the rows by code, switches to searching by name, meets a search with no match and then
 * picks a row with Enter. The second closes the window without picking. The driven flag proves
 * that the handler really ran, since a window that never appeared would skip its checks.
 */
#include "ui/incapacity/Tfeorok.h"

#include "IncapacityUiTest.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace dornave;
using namespace dornave::ui;
using namespace dornave::ui::test;

namespace {

// Reads through the grid's model, so the result holds the rows left by the current search, in
// displayed order.
QStringList Shown(const Tfeorok* w, int column) {
    QStringList values;
    const QAbstractItemModel* model = w->grid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, column).data().toString();
    return values;
}

void ClickTitle(Tfeorok* w, int column) {
    QHeaderView* header = w->grid()->horizontalHeader();
    // The click goes to the viewport because that widget receives a header's mouse events. Five
    // pixels past the section's left edge lands inside the title.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, 5));
}

bool YellowTitle(const Tfeorok* w, int column) {
    return w->grid()->model()->headerData(column, Qt::Horizontal, Qt::BackgroundRole) ==
           QVariant(QBrush(Qt::yellow));
}

class TfeorokTest : public IncapacityUiTest {
protected:
    Tfeorok window{db};
};

TEST_F(TfeorokTest, SearchesByCodeOrByNameAndChoosesARow) {
    bool driven = false;
    WhenShown<Tfeorok>(
        [this](Tfeorok* w) {
            // A failed ASSERT here leaves just the lambda, not the test body.
            ASSERT_TRUE(Activate(w));
            EXPECT_EQ(w->windowTitle(), "FEOR TÖRZS");
            EXPECT_EQ(Focused(), w->searchBox());
            // The cursor stands behind the handed-over "51", so the next typed "1" extends it to
            // "511" instead of replacing it.
            EXPECT_EQ(w->searchBox()->cursorPosition(), 2);
            EXPECT_EQ(Shown(w, Tfeorok::Code),
                      (QStringList{"5111", "5112", "5113", "5121", "5190"}));
            EXPECT_TRUE(YellowTitle(w, Tfeorok::Code));
            Type(w->searchBox(), "1");
            EXPECT_EQ(w->searchBox()->text(), "511");
            EXPECT_EQ(Shown(w, Tfeorok::Code), (QStringList{"5111", "5112", "5113"}));

            ClickTitle(w, Tfeorok::Name);
            EXPECT_EQ(w->searchColumn(), Tfeorok::Name);
            EXPECT_TRUE(YellowTitle(w, Tfeorok::Name));
            EXPECT_FALSE(YellowTitle(w, Tfeorok::Code));
            EXPECT_TRUE(w->searchBox()->text().isEmpty());
            EXPECT_EQ(w->searchBox()->maxLength(), 20);
            EXPECT_EQ(Shown(w, Tfeorok::Name).size(), 6);
            EXPECT_EQ(Shown(w, Tfeorok::Name).first(), "Bolti eladó");

            // A quote is a character like any other.
            Type(w->searchBox(), "Kereskedő 'A");
            EXPECT_EQ(Shown(w, Tfeorok::Name), QStringList{"Kereskedő 'A' kategóriás"});
            // The added "x" makes a name that no row has, so Enter finds nothing to choose. The
            // answer must be queued before the key press, because the message box opens during it.
            Type(w->searchBox(), "x");
            boxes.answer(MessageBox::Answer::Ok);
            PressEnter(w->searchBox());
            EXPECT_TRUE(w->isVisible());

            // Accented capitals match their small letters.
            w->searchBox()->clear();
            Type(w->searchBox(), "üzem");
            EXPECT_EQ(Shown(w, Tfeorok::Code), QStringList{"5121"});
            PressEnter(w->searchBox());
        },
        driven);
    const auto chosen = window.choose("51");
    EXPECT_TRUE(driven);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->code, "5121");
    EXPECT_EQ(chosen->name, "Üzemanyagtöltő állomás kezelője");
    // The one message comes from the Enter on the empty result; the successful choice adds none.
    EXPECT_EQ(shownTexts(), QStringList{"Információ|Nincs kijelölve érték!"});

    // Closed, the window searches by code again.
    EXPECT_EQ(window.searchColumn(), Tfeorok::Code);
    EXPECT_TRUE(window.searchBox()->text().isEmpty());
    EXPECT_EQ(window.searchBox()->maxLength(), 4);
    // All six rows are back, so neither the "51" nor the name search outlives the call.
    EXPECT_EQ(Shown(&window, Tfeorok::Code).size(), 6);
}

TEST_F(TfeorokTest, ClosedWithoutChoiceChoosesNothing) {
    bool driven = false;
    WhenShown<Tfeorok>([](Tfeorok* w) { w->close(); }, driven);
    EXPECT_FALSE(window.choose("9"));
    EXPECT_TRUE(driven);
}

} // namespace
