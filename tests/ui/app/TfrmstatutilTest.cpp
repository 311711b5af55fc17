/*
 * Works the utility window on real database files: rebuilding the unique indexes and refreshing
 * the reference tables from a chosen file. Each test passes run a handler that operates the window
 * while it is open modally, and the handler must end by clicking "bezar" so that exec returns. A
 * chooser function set before run replaces the file dialog. Effects on the database are checked
 * after the window has closed.
 */
#include "ui/app/Tfrmstatutil.h"
#include "AppTestSupport.h"
#include "store/Schema.h"
#include "support/TestData.h"

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

using namespace dornave;
using namespace dornave::ui::test;
using ui::MessageBox;
using ui::Tfrmstatutil;

namespace {

const char* const kStatusButtons[] = {"naplo1", "naplo2", "naplo3", "teny1", "teny2", "teny3"};

class TfrmstatutilTest : public AppTest {
protected:
    void SetUp() override {
        // The base class goes first because the window is built on db; holding it by pointer lets
        // construction wait until then.
        AppTest::SetUp();
        window = std::make_unique<Tfrmstatutil>(db);
    }
    void run(std::function<void(Tfrmstatutil&)> handler) {
        modals.expect<Tfrmstatutil>(std::move(handler));
        window->exec();
    }
    int count(const char* table) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
            .toInt();
    }

    std::unique_ptr<Tfrmstatutil> window; // made on the open database
};

} // namespace

TEST_F(TfrmstatutilTest, IndexingShowsEachTableAndClickingOneNamesItsKind) {
    // The indexes have to go before the insert below, since the unique key on naplo would reject
    // the second row.
    for (const store::UniqueKey& key : store::UniqueKeys())
        db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(key.index)));
    // Two rows with the same ev and negyed make the unique key impossible to build for naplo, and
    // for that table alone.
    for (int i = 0; i < 2; ++i)
        db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2023', 2, 40, 0)");
    run([&](Tfrmstatutil& w) {
        for (const char* name : kStatusButtons)
            EXPECT_FALSE(Child<QToolButton>(w, name)->isVisibleTo(&w)) << name;
        ASSERT_TRUE(Activate(&w));
        QPushButton* indexeles = Button(w, "indexeles");
        EXPECT_EQ(Focused(), indexeles);
        PressEnter(indexeles);
        for (const char* name : kStatusButtons) {
            QToolButton* status = Child<QToolButton>(w, name);
            EXPECT_TRUE(status->isVisibleTo(&w)) << name;
            // One failing table must not stop the rest: naplo1 ends as "hiba" and the other five
            // still reach "kész".
            EXPECT_EQ(status->accessibleDescription(),
                      QLatin1String(name) == QLatin1String("naplo1") ? "hiba" : "kész")
                << name;
        }
        EXPECT_EQ(Child<QToolButton>(w, "naplo1")->toolTip(),
                  "naplo: Ismétlődő kulcs a(z) naplo táblában: ev=2023, negyed=2");
        for (const char* name : {"naplo2", "teny3"}) {
            boxes.answer(MessageBox::Answer::Ok);
            Child<QToolButton>(w, name)->click();
        }
        EXPECT_EQ(shownTexts(), (QStringList{"|GYED, ÖFD", "|CSED"}));
        Button(w, "bezar")->click();
    });
}

TEST_F(TfrmstatutilTest, RefreshIsOfferedOnceAReferenceIsChosenAndLogsEveryTable) {
    QStringList filters;
    window->setFileChooser([&](const QString& filter) {
        filters << filter;
        return JetFixture("torzsek.mdb");
    });
    run([&](Tfrmstatutil& w) {
        QPushButton* frissites = Button(w, "frissites");
        EXPECT_FALSE(frissites->isEnabled());
        Button(w, "torzstallozas")->click();
        EXPECT_TRUE(frissites->isEnabled());
        EXPECT_EQ(Child<QLabel>(w, "torzsutvonal")->text(), JetFixture("torzsek.mdb"));
        frissites->click();
        EXPECT_EQ(Child<QPlainTextEdit>(w, "frissitesinaplo")->toPlainText(),
                  "FEOR FRISSÍTÉSE KÉSZ!\nteaor_2007 FRISSÍTÉSE KÉSZ!\n"
                  "tarsul_2007 FRISSÍTÉSE KÉSZ!\nVÉGE!");
        // The labels and the bar keep the state of the last table, here tarsul_2007 with its 10
        // records.
        EXPECT_EQ(Child<QLabel>(w, "tabla")->text(), "tarsul_2007");
        EXPECT_EQ(Child<QLabel>(w, "rekordszam")->text(), "10 rekord");
        EXPECT_EQ(Child<QProgressBar>(w, "folyamat")->value(), 10);
        Button(w, "bezar")->click();
    });
    EXPECT_EQ(filters, QStringList{"DORNAVE7 törzsek (torzsek.mdb *.mdb *.db)"});
    // An untouched database holds 485 rows here, as the refused refresh below shows, so 20 means
    // the refresh replaces the old rows instead of adding to them.
    EXPECT_EQ(count("FEOR"), 20);
}

TEST_F(TfrmstatutilTest, AReferenceWithCaseTablesIsRefusedAndNothingChanges) {
    window->setFileChooser([](const QString&) { return JetFixture("torzsek-bad.mdb"); });
    run([&](Tfrmstatutil& w) {
        Button(w, "torzstallozas")->click();
        boxes.answer(MessageBox::Answer::Ok);
        // Choosing the file raises no objection; the refusal comes only when the refresh starts.
        Button(w, "frissites")->click();
        Button(w, "bezar")->click();
    });
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_TRUE(shownTexts()[0].startsWith("HIBA|A kiválasztott fájl nem törzsadatbázis"))
        << shownTexts()[0].toStdString();
    EXPECT_EQ(count("FEOR"), 485);
}

TEST_F(TfrmstatutilTest, AnotherDatabaseChosenIsIndexedOnItsOwn) {
    const QString other = dir.filePath("masik.db");
    {
        // The second database gets a connection name of its own beside db. The block ends its use
        // before the window opens the same file, and the name is then free for the check at the
        // end.
        store::Database db2(QStringLiteral("masik"));
        db2.create(other, QStringLiteral("pelmor"));
        db2.exec("DROP INDEX pk_idx_tetel");
    }
    // Each database lacks a different index. After the run pk_idx_tetel must be back in the chosen
    // file, while pk_idx_gtetel must still be missing from the database the window was built on.
    db.exec("DROP INDEX pk_idx_gtetel");
    window->setFileChooser([&](const QString&) { return other; });
    run([&](Tfrmstatutil& w) {
        Button(w, "tallozas")->click();
        EXPECT_EQ(Child<QLabel>(w, "utvonal")->text(), other);
        Button(w, "indexeles")->click();
        Button(w, "bezar")->click();
    });
    store::Database db2(QStringLiteral("masik"));
    db2.open(other, QStringLiteral("pelmor"));
    EXPECT_EQ(db2.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'pk_idx_tetel'").toInt(),
              1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'pk_idx_gtetel'").toInt(),
              0);
}
