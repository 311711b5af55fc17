/*
 * Exercises Database on real files: creating one with a password hash, opening it with a password
 * check, reading through a second connection, and refusing files that do not fit. StoreTest hands
 * over db already open on a new file, so tests that open that file anew, read its bytes or pass it
 * to another program close db first. FailureOf catches the StoreError of a call, and the tests
 * mostly compare its Reason. The last test checks the password hashing by itself, without a
 * database.
 */
#include "StoreTestSupport.h"
#include "store/PasswordHash.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QStandardPaths>

#include <functional>
#include <future>
#include <sys/stat.h>

using namespace dornave::store;
using namespace dornave::store::testing;
using Reason = StoreError::Reason;

using DatabaseFile = StoreTest;

TEST_F(DatabaseFile, IsCreatedReadableByItsOwnerOnlyWithAHashOfThePassword) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // The mask leaves only the permission bits, as st_mode also carries the file type. 0600 is
    // read and write for the owner and nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QString hash = db.scalar(QStringLiteral("SELECT hash FROM jelszo")).toString();
    EXPECT_TRUE(hash.startsWith(QLatin1String("$argon2id$"))) << hash.toStdString();
    EXPECT_FALSE(hash.contains(kPassword));
    // SQLite keeps this setting per connection and not in the file, so it is checked here after
    // creation and again after a plain open.
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
}

TEST_F(DatabaseFile, OpensWithTheMatchingPasswordSettingOnly) {
    db.close();
    Database other;
    EXPECT_EQ(FailureOf([&] { other.open(path(), QStringLiteral("Pelmor")); }).reason(),
              Reason::WrongPassword);
    EXPECT_FALSE(other.isOpen());
    // A refused open must leave no connection registered under the main name; the same object is
    // opened again just below.
    EXPECT_FALSE(QSqlDatabase::contains(Database::kMainConnection));

    other.open(path(), kPassword);
    EXPECT_TRUE(other.isOpen());
    EXPECT_EQ(other.path(), QFileInfo(path()).absoluteFilePath());
    EXPECT_EQ(other.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    // With trusted_schema at 0, views and triggers stored in the file cannot call functions with
    // side effects that are not marked as harmless.
    EXPECT_EQ(other.scalar(QStringLiteral("PRAGMA trusted_schema")).toInt(), 0);
}

// The reading beside a report run: its own thread, no second password check, nothing written.
TEST_F(DatabaseFile, ASecondConnectionBesideAnOpenOneReadsOnItsThreadAndWritesNothing) {
    // A Qt SQL connection may be used only in the thread that made it, so beside is created, used
    // and destroyed inside the lambda. Only a number and a text come back, and get() waits for the
    // thread before db is used again.
    const auto [rows, writeFailure] =
        std::async(std::launch::async, [&] {
            Database beside(QStringLiteral("beside"));
            beside.openBeside(db);
            return std::pair(
                beside.scalar(QStringLiteral("SELECT count(*) FROM jelszo")).toInt(),
                FailureOf([&] { beside.exec(QStringLiteral("DELETE FROM jelszo")); }).message());
        }).get();
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(writeFailure.contains(u"csak olvasható")) << writeFailure.toStdString();
    // The name is free again once the object is gone, which lets the next block use it for a new
    // connection.
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("beside")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM jelszo")).toInt(), 1);

    // openBeside takes no password and relies on the open state of db, so with db closed it has to
    // fail.
    db.close();
    Database beside(QStringLiteral("beside"));
    EXPECT_EQ(FailureOf([&] { beside.openBeside(db); }).reason(), Reason::Engine);
    EXPECT_FALSE(beside.isOpen());
}

TEST_F(DatabaseFile, CreationRefusesAnExistingFileAndLeavesItAlone) {
    db.close();
    const QByteArray before = [&] {
        QFile f(path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // The call uses another password: had it replaced the stored hash, the open with kPassword at
    // the end would fail.
    EXPECT_EQ(FailureOf([&] { db.create(path(), QStringLiteral("más")); }).reason(),
              Reason::Exists);
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_NO_THROW(db.open(path(), kPassword));
}

TEST_F(DatabaseFile, OpeningAMissingOrForeignFileFailsAndCreatesNothing) {
    const QString missing = path(QStringLiteral("nincs.db"));
    // db stays open in this test, so the second object needs a connection name of its own.
    Database other(QStringLiteral("masik"));
    EXPECT_EQ(FailureOf([&] { other.open(missing, kPassword); }).reason(), Reason::Missing);
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString text = path(QStringLiteral("szoveg.db"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Long enough to hold an SQLite header but without its signature, so it is the content that
    // gets refused and not the length.
    f.write(QByteArray(4096, 'x'));
    f.close();
    EXPECT_EQ(FailureOf([&] { other.open(text, kPassword); }).reason(), Reason::NotADatabase);

    // An SQLite file of some other program: no password hash in it.
    {
        // The block ends the life of this handle before removeDatabase is called; Qt warns about a
        // connection still in use otherwise.
        QSqlDatabase plain =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("plain"));
        plain.setDatabaseName(path(QStringLiteral("idegen.db")));
        ASSERT_TRUE(plain.open());
        QSqlQuery(QStringLiteral("CREATE TABLE t (x)"), plain);
        plain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));
    EXPECT_EQ(FailureOf([&] { other.open(path(QStringLiteral("idegen.db")), kPassword); }).reason(),
              Reason::NotADatabase);
    EXPECT_FALSE(other.isOpen());
}

TEST_F(DatabaseFile, APathWithBlanksAccentsAndUriCharactersWorks) {
    QDir(dir.path()).mkdir(QStringLiteral("mappa ő #1?"));
    // In an SQLite URI '?' starts the parameters, '#' starts the fragment and "%20" stands for a
    // blank, so the path works only if these characters are taken literally.
    const QString odd = path(QStringLiteral("mappa ő #1?/stat 7%20.db"));
    Database other(QStringLiteral("masik"));
    other.create(odd, kPassword);
    other.close();
    EXPECT_NO_THROW(other.open(odd, kPassword));
    EXPECT_EQ(other.path(), odd);
    // This file would exist if "%20" had been decoded to a blank.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("mappa ő #1?/stat 7 .db"))));
}

TEST_F(DatabaseFile, StaysReadableByThePlainSqliteTool) {
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (sqlite3.isEmpty())
        GTEST_SKIP() << "sqlite3 is not installed";
    db.exec(QStringLiteral("INSERT INTO tetelek (ev, negyed, sorszam) VALUES ('2023', '1', 1)"));
    db.close();
    QProcess p;
    p.start(sqlite3,
            {path(), QStringLiteral("PRAGMA integrity_check; SELECT count(*) FROM "
                                    "korrekcios; SELECT count(*) FROM tgyes_lek; SELECT "
                                    "count(*) FROM gyed_lek; SELECT count(*) FROM havi_stat;")});
    // Also false if the program could not be started, so the exit code is read only after a real
    // run.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // One line for each statement: ok from the integrity check, 1 from korrekcios with one row in
    // tetelek, and 0 from each of the other three tables.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("ok\n1\n0\n0\n0\n"));
}

TEST(PasswordHash, VerifiesOnlyTheHashedPassword) {
    const QString hash = HashPassword(QStringLiteral("jelszó, vesszővel"));
    EXPECT_TRUE(VerifyPassword(hash, QStringLiteral("jelszó, vesszővel")));
    // The same words without accents must fail, so accents are not folded before hashing.
    EXPECT_FALSE(VerifyPassword(hash, QStringLiteral("jelszo, vesszovel")));
    // A text that is not a hash gives false and not an exception.
    EXPECT_FALSE(VerifyPassword(QStringLiteral("nem hash"), QStringLiteral("jelszó, vesszővel")));
    EXPECT_NE(HashPassword(QStringLiteral("x")), HashPassword(QStringLiteral("x"))); // salted
}
