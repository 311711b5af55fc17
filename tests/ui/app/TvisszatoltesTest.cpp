/*
 * Checks the restore window against a log whose sorszam is 5 in the first backup, 7 in the second
 * and 9 in the live database, so that one number tells which state is in place. The window's steps
 * are handed to modals as a lambda before OpenRestore opens it. The texts of the message boxes are
 * compared after it has returned.
 */
#include "ui/app/Tvisszatoltes.h"
#include "AppTestSupport.h"
#include "store/Backup.h"

#include <QTableWidget>

using namespace dornave;
using namespace dornave::ui::test;
using ui::MessageBox;
using ui::Tvisszatoltes;

namespace {

class TvisszatoltesTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        const QDateTime at(QDate(2024, 3, 1), QTime(8, 15, 30));
        db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2024', 1, 5, 0)");
        store::MakeBackup(db, QStringLiteral("jelentés"), at);
        db.exec("UPDATE naplo SET sorszam = 7");
        store::MakeBackup(db, QStringLiteral("átvétel"), at.addDays(1));
        db.exec("UPDATE naplo SET sorszam = 9");
    }
    int sorszam() { return db.scalar("SELECT sorszam FROM naplo").toInt(); }
    static QStringList Row(QTableWidget* table, int row) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(row, c)->text();
        return cells;
    }
};

} // namespace

TEST_F(TvisszatoltesTest, ListsTheBackupsAndRestoresTheChosenOneAfterAsking) {
    // Read before the window opens, because the restore adds a backup of its own.
    const qint64 size = store::ListBackups(db.path()).first().size;
    modals.expect<Tvisszatoltes>([&](Tvisszatoltes& w) {
        auto* list = Child<QTableWidget>(w, "mentesek");
        ASSERT_EQ(list->rowCount(), 2);
        EXPECT_EQ(Row(list, 0), (QStringList{"2024.03.02", "08:15:30", "atvetel",
                                             QLocale(QLocale::Hungarian).toString(size)}));
        EXPECT_EQ(Row(list, 1)[2], "jelentes");
        ASSERT_TRUE(Activate(&w));
        EXPECT_EQ(Focused(), list);
        // Moves from the newest backup in row 0 to the one of 1 March, which holds sorszam 5.
        QTest::keyClick(list, Qt::Key_Down);

        // Answers are queued before the key press, because the box is answered while PressEnter is
        // still running.
        boxes.answer(MessageBox::Answer::No);
        PressEnter(list);
        EXPECT_EQ(sorszam(), 9);
        ASSERT_TRUE(Activate(&w));

        boxes.answer(MessageBox::Answer::Yes);
        boxes.answer(MessageBox::Answer::Ok);
        PressEnter(list);
        EXPECT_EQ(sorszam(), 5);
        // The third row is the backup of the state with sorszam 9, made before the restore.
        EXPECT_EQ(list->rowCount(), 3);
        EXPECT_EQ(Row(list, 0)[2], "visszatoltes elott");
        Button(w, "bezar")->click();
    });
    ui::OpenRestore(db, nullptr);
    const QStringList shown = shownTexts();
    ASSERT_EQ(shown.size(), 3);
    const QString question =
        "KÉRDÉS|Visszatölti a(z) 2024.03.01 08:15:30 időpontban készült mentést (jelentes)? Az "
        "adatbázis mostani állapotáról előbb mentés készül.";
    EXPECT_EQ(shown[0], question);
    EXPECT_EQ(shown[1], question);
    EXPECT_TRUE(shown[2].startsWith("Információ|A mentés visszatöltése kész."))
        << shown[2].toStdString();
}
