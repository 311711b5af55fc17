/*
 * Exercises the backup functions on a real database file: a copy goes into the folder "mentes"
 * beside the database, its name carrying the database's name, the time and the reason. That name
 * is what sorting, thinning out and listing rest on, so most tests compare names and use fixed
 * times instead of the clock. Files of other databases are placed in the same folder to show that
 * they are neither listed nor removed.
 */
#include "store/Backup.h"
#include "StoreTestSupport.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

// The milliseconds are part of the file name: this time becomes 20240115_103005_123.
const QDateTime kAt(QDate(2024, 1, 15), QTime(10, 30, 5, 123));

// Gives the permission bits without the file type. A file that cannot be examined yields 0, which
// fails the comparisons with 0600 and 0700.
unsigned Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

} // namespace

using Backups = StoreTest;

TEST_F(Backups, ACopyGoesIntoMentesNamedWithTimeAndReason) {
    db.exec(QStringLiteral("INSERT INTO verzio VALUES ('mentett')"));
    const QString copy = MakeBackup(db, QStringLiteral("Szerkezet-váltás előtt: alter/2020!"), kAt);
    EXPECT_EQ(QFileInfo(copy).absolutePath(), dir.filePath("mentes"));
    // Accented letters lose their accents and characters unfit for a name turn into underscores:
    // the colon and blank of "előtt: alter" become a single one, the slash another, and the
    // closing "!" leaves nothing behind.
    EXPECT_EQ(QFileInfo(copy).fileName(),
              "stat7_20240115_103005_123_Szerkezet-valtas_elott_alter_2020.db");
    EXPECT_EQ(Mode(copy), 0600u);
    EXPECT_EQ(Mode(dir.filePath("mentes")), 0700u);

    // Read through a second Database, so that the row comes from the copy and not from db.
    Database restored(QStringLiteral("visszatoltott"));
    restored.open(copy, kPassword);
    EXPECT_EQ(restored.scalar(QStringLiteral("SELECT ver FROM verzio")).toString(), "mentett");
}

// A database in write-ahead-log mode keeps its newest rows beside the file; either way the
// database can be written again once the copy is made.
TEST_F(Backups, TheCopyHoldsTheLastCommittedRowsInEitherJournalMode) {
    for (const char* mode : {"delete", "wal"}) {
        db.exec(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(mode)));
        db.exec(QStringLiteral("DELETE FROM verzio"));
        db.exec(QStringLiteral("INSERT INTO verzio VALUES (?)"), {QLatin1String(mode)});
        // Both rounds use the same time, so the names differ by the reason, which is the journal
        // mode.
        const QString copy = MakeBackup(db, QLatin1String(mode), kAt);

        Database restored(QStringLiteral("visszatoltott"));
        restored.open(copy, kPassword);
        EXPECT_EQ(restored.scalar(QStringLiteral("SELECT ver FROM verzio")).toString(), mode);
        restored.close();
        EXPECT_NO_THROW(db.exec(QStringLiteral("UPDATE verzio SET ver = 'utána'"))) << mode;
    }
    // The loop ends in wal mode; the database is put back into the mode of its first round.
    db.exec(QStringLiteral("PRAGMA journal_mode = delete"));
}

TEST_F(Backups, OnlyTheNewestTwentyOfThisDatabaseAreKept) {
    QDir mentes(dir.path());
    mentes.mkdir("mentes");
    mentes.cd("mentes");
    // A plain file and a copy of another database; neither name starts with "stat7_", as this
    // database's copies do.
    const QStringList foreign{"jegyzet.txt", "masik_20200101_000000_000_regi.db"};
    for (const QString& name : foreign) {
        QFile f(mentes.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList made;
    for (int i = 0; i < 25; ++i)
        made << QFileInfo(MakeBackup(db, QStringLiteral("jelentés"), kAt.addSecs(60 * i)))
                    .fileName();
    QStringList kept;
    // Sorting by name is sorting by time, since the date and time have a fixed width; the list can
    // thus be compared with the order of making.
    for (const QString& name : mentes.entryList(QDir::Files, QDir::Name))
        if (!foreign.contains(name))
            kept << name;
    // Of 25 copies a minute apart the first five go, which leaves those of i = 5 to 24.
    EXPECT_EQ(kept, made.mid(5));
    for (const QString& name : foreign)
        EXPECT_TRUE(mentes.exists(name)) << name.toStdString();
}

TEST_F(Backups, TwoCopiesInTheSameMillisecondGetTheirOwnNames) {
    const QString first = MakeBackup(db, QStringLiteral("törlés"), kAt);
    const QString second = MakeBackup(db, QStringLiteral("törlés"), kAt);
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first) && QFileInfo::exists(second));
    // The second name must also sort later, or the order of names would no longer be the order of
    // making.
    EXPECT_GT(QFileInfo(second).fileName(), QFileInfo(first).fileName());
}

TEST_F(Backups, NoCopyIsMadeInTheMiddleOfAChange) {
    Transaction t(db);
    EXPECT_THROW(MakeBackup(db, QStringLiteral("x"), kAt), StoreError);
    // Either no folder or an empty one will do; what counts is that the refused backup leaves no
    // file.
    EXPECT_FALSE(QDir(dir.filePath("mentes")).exists() &&
                 !QDir(dir.filePath("mentes")).entryList(QDir::Files).isEmpty());
}

TEST_F(Backups, LeftoversOfAnInterruptedCopyGoAtTheNextBackup) {
    QDir mentes(dir.path());
    mentes.mkdir("mentes");
    mentes.cd("mentes");
    const QString ours = "stat7_20240115_090000_000_jelentes.db.tmp";
    const QString another = "masik_20240115_090000_000_jelentes.db.tmp";
    for (const QString& name : {ours, another}) {
        QFile f(mentes.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The explicit length keeps the closing zero byte, which belongs to the 16-byte SQLite
        // header.
        f.write(QByteArray("SQLite format 3\0", 16));
    }
    const QString copy = MakeBackup(db, QStringLiteral("jelentés"), kAt);
    // The unfinished file of this database is gone, while the other database's stays, as it may
    // belong to a copy still being made.
    EXPECT_EQ(mentes.entryList(QDir::Files, QDir::Name),
              (QStringList{another, QFileInfo(copy).fileName()}));
}

TEST_F(Backups, OnlyWholeCopiesDatedUpToTheNewOneCountTowardTheTwenty) {
    QStringList made;
    for (int i = 0; i < kBackupsKept; ++i)
        made << MakeBackup(db, QStringLiteral("jelentés"), kAt.addSecs(60 * i));
    QDir mentes(dir.filePath("mentes"));
    // A copy broken by a run killed in the middle of it under an earlier version, a whole copy
    // dated in the future, and one whose name holds no real time.
    const QString broken = mentes.filePath("stat7_20240115_105900_000_jelentes.db");
    // This and the next are made from a whole copy, so their dates alone keep them from counting;
    // the next has month 13 and day 99.
    const QString future = mentes.filePath("stat7_20990101_000000_000_jelentes.db");
    const QString unreal = mentes.filePath("stat7_20241399_000000_000_jelentes.db");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("SQLite format 3\0", 16) + QByteArray(100, 'x'));
    }
    ASSERT_TRUE(QFile::copy(made.last(), future));
    ASSERT_TRUE(QFile::copy(made.last(), unreal));

    // Made at 11:00:05, after the broken file's 10:59:00, so it is the content and not the date
    // that rules that file out. With this one there are 21 that count and just the oldest goes;
    // counting any of the odd files would cost made[1] as well.
    const QString newest = MakeBackup(db, QStringLiteral("jelentés"), kAt.addSecs(60 * 30));
    for (const QString& kept : made.mid(1) + QStringList{newest, broken, future, unreal})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    EXPECT_FALSE(QFileInfo::exists(made.first()));
}

TEST_F(Backups, ListsTheBackupsOfThisDatabaseNewestFirst) {
    const QString first = MakeBackup(db, QStringLiteral("átvétel"), kAt);
    const QString second = MakeBackup(db, QStringLiteral("Szerkezet-váltás előtt"), kAt.addDays(1));
    QFile other(dir.filePath("mentes/masik_20240115_103005_123_regi.db"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    const QList<BackupFile> list = ListBackups(path());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].path, second);
    // The reason comes back from the file name: underscores are blanks again, but the accents stay
    // lost.
    EXPECT_EQ(list[0].reason, "Szerkezet-valtas elott");
    EXPECT_EQ(list[0].madeAt, kAt.addDays(1));
    EXPECT_EQ(list[1].name, QFileInfo(first).fileName());
    EXPECT_EQ(list[1].size, QFileInfo(first).size());
}
