/*
 * Checks that a restore brings back the backed-up state and that a refused one changes nothing.
 * The set-up stores serial 5, makes a backup and then raises the serial to 9, so reading that one
 * number tells which state the database holds. Files meant to be refused are planted in the
 * "mentes" folder under names shaped like a backup's, and RestoreBackup is then called with the
 * name.
 */
#include "store/Restore.h"

#include "StoreTestSupport.h"
#include "store/Backup.h"
#include "store/StoreError.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

const QDateTime kAt(QDate(2024, 3, 1), QTime(8, 0));

class Restore : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        db.exec("INSERT INTO naplo (ev, negyed, sorszam, zart) VALUES ('2024', 1, 5, 0)");
        // Restoring goes by file name within the backup folder, so the folder part is cut off
        // here.
        backup = QFileInfo(MakeBackup(db, QStringLiteral("jelentés"), kAt)).fileName();
        db.exec("UPDATE naplo SET sorszam = 9");
    }
    int sorszam() const { return db.scalar("SELECT sorszam FROM naplo").toInt(); }
    QString put(const QString& name, const QByteArray& content) const {
        const QString file = dir.filePath("mentes/" + name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return file;
    }
    void expectRefused(const QString& name, StoreError::Reason reason) {
        SCOPED_TRACE(name.toStdString());
        // The folder already holds backups when this runs, so the count is compared with the one
        // before and not with a fixed number.
        const qsizetype before = ListBackups(path()).size();
        try {
            RestoreBackup(db, name, kPassword);
            ADD_FAILURE() << "not refused";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.reason(), reason) << e.message().toStdString();
        }
        EXPECT_EQ(sorszam(), 9);
        EXPECT_EQ(ListBackups(path()).size(), before); // nothing backed up either
    }

    QString backup;
};

} // namespace

TEST_F(Restore, ReturnsToTheBackupAfterBackingUpTheCurrentState) {
    const QString safety = RestoreBackup(db, backup, kPassword);
    EXPECT_EQ(sorszam(), 5);
    // The safety copy must hold 9, the state that the restore was about to replace.
    Database before(QStringLiteral("elotte"));
    before.open(safety, kPassword);
    EXPECT_EQ(before.scalar("SELECT sorszam FROM naplo").toInt(), 9);
    EXPECT_EQ(ListBackups(path()).first().reason, "visszatoltes elott");
    // The database stays open and usable, and its file keeps owner-only access.
    db.exec("UPDATE naplo SET sorszam = 6");
    EXPECT_EQ(sorszam(), 6);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Restore, RefusesADamagedOrForeignFileAndLeavesTheDatabaseAsItWas) {
    QFile original(dir.filePath("mentes/" + backup));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray damaged = original.readAll();
    // The first half still begins like a real database, so looking at the start of the file alone
    // could not tell that it is damaged.
    damaged.truncate(damaged.size() / 2);
    put("stat7_20240301_090000_000_csonka.db", damaged);
    put("stat7_20240301_090100_000_szoveg.db", "ez nem adatbázis");
    {
        Database foreign(QStringLiteral("idegen"));
        foreign.create(path("idegen.db"), QStringLiteral("masik jelszo"));
    }
    ASSERT_TRUE(QFile::copy(path("idegen.db"), dir.filePath("mentes/stat7_20240301_090200_000_"
                                                            "idegen.db")));
    expectRefused("stat7_20240301_090000_000_csonka.db", StoreError::Reason::NotADatabase);
    expectRefused("stat7_20240301_090100_000_szoveg.db", StoreError::Reason::NotADatabase);
    expectRefused("stat7_20240301_090200_000_idegen.db", StoreError::Reason::WrongPassword);
    expectRefused("stat7_20240301_090300_000_nincs.db", StoreError::Reason::Missing);
    // This file exists one folder up, yet a name that leads out of the backup folder counts as
    // missing.
    expectRefused("../stat7.db", StoreError::Reason::Missing);
}
