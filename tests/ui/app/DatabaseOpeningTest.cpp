/*
 * Runs OpenMainDatabase on files in a temporary folder with scripted box answers. A missing file
 * leads to a question and is created on Yes; an existing one opens without a box; one that cannot
 * be opened gives an error box and false. Answers are queued before the call, because the box is
 * answered while the call runs.
 */
#include "ui/app/DatabaseOpening.h"
#include "store/Database.h"
#include "store/StoreSettings.h"
#include "ui/support/UiTest.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace dornave;
using namespace dornave::ui::test;
using ui::MessageBox;

namespace {

class DatabaseOpeningTest : public UiTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings.dbPath = dir.filePath("stat7.db");
        settings.password = "pelmor";
    }
    QTemporaryDir dir;
    store::StoreSettings settings;
    store::Database db{QStringLiteral("opening-test")};
};

TEST_F(DatabaseOpeningTest, MissingFileIsCreatedEmptyOnlyWhenTheUserAgrees) {
    boxes.answer(MessageBox::Answer::No);
    EXPECT_FALSE(ui::OpenMainDatabase(db, settings));
    EXPECT_FALSE(QFileInfo::exists(settings.dbPath));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].caption, "KÉRDÉS");
    EXPECT_TRUE(boxes.shown()[0].text.endsWith("Létrehozzam az üres adatbázist?"));
    EXPECT_TRUE(boxes.shown()[0].text.contains(settings.dbPath));
    EXPECT_EQ(boxes.shown()[0].buttons, (QStringList{"Igen", "Nem"}));

    boxes.answer(MessageBox::Answer::Yes);
    EXPECT_TRUE(ui::OpenMainDatabase(db, settings));
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(db.hasTable("naplo"));

    // The file made by the Yes above is now the existing one. Clearing the shown boxes makes the
    // empty list below speak of this opening alone.
    db.close();
    boxes.clearShown();
    EXPECT_TRUE(ui::OpenMainDatabase(db, settings)) << "an existing file opens without asking";
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(DatabaseOpeningTest, WrongPasswordOrAFileThatIsNoDatabaseEndsTheProgram) {
    {
        // The block ends this Database before the code under test opens the same file, whose
        // password now differs from the one in settings.
        store::Database other(QStringLiteral("opening-other"));
        other.create(settings.dbPath, "másik");
    }
    QFile garbage(dir.filePath("szemet.db"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    store::StoreSettings notADatabase = settings;
    notADatabase.dbPath = garbage.fileName();

    for (const store::StoreSettings& s : {settings, notADatabase}) {
        boxes.clearShown();
        boxes.answer(MessageBox::Answer::Ok);
        EXPECT_FALSE(ui::OpenMainDatabase(db, s));
        EXPECT_FALSE(db.isOpen());
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].caption, "HIBA");
        EXPECT_TRUE(boxes.shown()[0].text.endsWith("\nA program leáll."));
    }
    // The boxes are cleared in each round, so this is the garbage file's box.
    EXPECT_TRUE(boxes.shown()[0].text.contains(garbage.fileName()));
}

} // namespace
