/*
 * Checks how report records become a file on disk: the exact bytes, the code and message of a
 * refusal, and what is left in the folder after success and after failure. WriteReportFile answers
 * std::nullopt when it succeeded and an error otherwise, so the tests assert on that first and
 * then read the folder. They share one tiny layout, and the fixture gives every test its own
 * temporary folder with a target name in it. Later tests carry the written file on to CopyToMent,
 * to links and permissions, and to the removal of leftover temporary files.
 */
#include "files/ReportFileWriter.h"
#include "files/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "support/FileMode.h"

using namespace dornave::files;
using dornave::domain::report::Field;
using dornave::domain::report::Layout;
using dornave::domain::report::ReportRecord;
using dornave::domain::report::Rule;

namespace {

// Positions count from 1: taj covers characters 1 to 3 and nev 4 to 7, which adds up to the
// layout's length of 7.
constexpr Field kFields[] = {{"taj", 1, 3, Rule::Text}, {"nev", 4, 4, Rule::Text}};
constexpr Layout kLayout{"teszt", kFields, 7, {}};

// The text's length is not checked here, so a test can pass a record that breaks the layout. The
// record keeps only a pointer to kLayout, which lives as long as the program.
ReportRecord Record(std::string text) {
    return {"teszt 1", std::move(text), &kLayout};
}

// The marker keeps a file that cannot be opened distinct from an empty one, which reads as no
// bytes.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failed ASSERT leaves only this helper; the calling test goes on with the failure recorded.
void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ReportFileWriterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Must stay below `dir`: members are initialised in order of declaration, and this one asks
    // `dir` for its path.
    QString path = dir.filePath("ZW2301_0000001234.txt");
};

} // namespace

// Qt builds in only a few encodings such as UTF-8 and Latin-1; others depend on how Qt was built.
// A failure here points at the Qt build rather than at the writer.
TEST(ReportFileEncoding, Windows1250IsAvailable) {
    EXPECT_TRUE(QStringEncoder("windows-1250").isValid());
}

TEST_F(ReportFileWriterTest, WritesWindows1250WithCrLfAfterEveryRecord) {
    ASSERT_EQ(WriteReportFile(path, {Record("árvíztű"), Record("TÜKÖRFÚ")}, false), std::nullopt);
    // Seven characters give seven bytes although the UTF-8 input is longer: ű becomes fb and ú
    // becomes da. With two CR LF pairs the file has 7 + 2 + 7 + 2 = 18 bytes.
    EXPECT_EQ(Read(path).toHex(' '), "e1 72 76 ed 7a 74 fb 0d 0a 54 dc 4b d6 52 46 da 0d 0a");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZW2301_0000001234.txt"});
}

TEST_F(ReportFileWriterTest, NoRecordsGiveAnEmptyFile) {
    ASSERT_EQ(WriteReportFile(path, {}, false), std::nullopt);
    EXPECT_TRUE(QFile::exists(path));
    // Read would give "<missing>" if there were no file, so this also tells an empty file from
    // none.
    EXPECT_EQ(Read(path), QByteArray());
}

TEST_F(ReportFileWriterTest, ExistingFileIsReplacedOnlyWhenAsked) {
    Put(path, "old");
    const auto refused = WriteReportFile(path, {Record("1234567")}, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, FileError::Code::Exists);
    EXPECT_EQ(refused->message, "A FÁJL MÁR LÉTEZIK!");
    EXPECT_EQ(Read(path), "old");

    ASSERT_EQ(WriteReportFile(path, {Record("1234567")}, true), std::nullopt);
    EXPECT_EQ(Read(path), "1234567\r\n");
}

TEST_F(ReportFileWriterTest, UnwritableCharacterIsRefusedNamingRecordFieldAndCharacter) {
    Put(path, "old");
    // The field follows from the character's position: 中 is the 4th character, so nev; 😀 is the
    // 2nd, so taj, and is shown whole though it takes two UTF-16 units; the line feed is the 6th,
    // so nev. A line feed has a windows-1250 byte, but it would split the record into two lines,
    // and it is named by its code because it cannot be seen.
    struct Case {
        std::string text;
        QString message;
    } cases[] = {
        {"abc中efg", "NEM ÍRHATÓ KARAKTER A JELENTÉSBEN! teszt 1 tétel, nev mező: „中”."},
        {"a😀cdefg", "NEM ÍRHATÓ KARAKTER A JELENTÉSBEN! teszt 1 tétel, taj mező: „😀”."},
        {"abcde\nf", "NEM ÍRHATÓ KARAKTER A JELENTÉSBEN! teszt 1 tétel, nev mező: „U+000a”."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The bad record comes second and overwriting is allowed, so "old" survives only if
        // nothing is replaced before every record has been encoded.
        const auto refused = WriteReportFile(path, {Record("1234567"), Record(c.text)}, true);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, FileError::Code::Unmappable);
        EXPECT_EQ(refused->message.toStdString(), c.message.toStdString());
        EXPECT_EQ(Read(path), "old");
    }
}

TEST_F(ReportFileWriterTest, FailedWriteLeavesNothingBehind) {
    // The folder "nincs" is not created beforehand, and the writer is expected to fail rather than
    // make it.
    const QString missingRoot = dir.filePath("nincs/ZW2301_0000001234.txt");
    const auto failed = WriteReportFile(missingRoot, {Record("1234567")}, true);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, FileError::Code::CreateFailed);
    EXPECT_EQ(failed->message, "HIBA A FÁJL KÉSZÍTÉSEKOR!");

    // a folder in the file's place cannot be replaced; nothing is left beside it
    ASSERT_TRUE(QDir(dir.path()).mkdir("ZW2301_0000001234.txt"));
    const auto blocked = WriteReportFile(path, {Record("1234567")}, true);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->code, FileError::Code::CreateFailed);
    // AllEntries is needed because the entry in the way is itself a folder, which QDir::Files
    // would leave out.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"ZW2301_0000001234.txt"});
}

TEST_F(ReportFileWriterTest, FileThatDoesNotReadBackAsTheRecordsIsRemoved) {
    // The second record has 6 characters where the layout asks for 7, so the fault shows only when
    // the written file is checked against the layout.
    const auto failed = WriteReportFile(path, {Record("1234567"), Record("123456")}, false);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->code, FileError::Code::CheckFailed);
    EXPECT_EQ(failed->message, "HIBA A FÁJL ELLENŐRZÉSEKOR!");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ReportFileWriterTest, CopyGoesToMentWhichIsCreatedWhenMissing) {
    const QString work = dir.filePath("munka");
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_EQ(WriteReportFile(path, {Record("1234567")}, false), std::nullopt);

    EXPECT_TRUE(CopyToMent(path, work));
    const QString copy = MentCopyPath(work, path);
    EXPECT_EQ(copy, work + "/ment/ZW2301_0000001234.txt");
    EXPECT_EQ(Read(copy), "1234567\r\n");

    // The second copy must replace the first without being asked; CopyToMent takes no overwrite
    // flag.
    ASSERT_EQ(WriteReportFile(path, {Record("7654321")}, true), std::nullopt);
    EXPECT_TRUE(CopyToMent(path, work));
    EXPECT_EQ(Read(copy), "7654321\r\n");

    EXPECT_FALSE(CopyToMent(dir.filePath("nincs.txt"), work));
}

// A link planted under a report file's or a copy's name must not lead the write to another file.
TEST_F(ReportFileWriterTest, ALinkUnderTheNameCountsAsAFileAndOnlyTheLinkIsEverReplaced) {
    const QString victim = dir.filePath("victim");
    const QString work = dir.filePath("munka");
    const QString copy = MentCopyPath(work, path);
    // The copy's folder has to exist already, or no link could be planted in it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).absolutePath()));
    // A dangling link is the harder case: QFile::exists follows links and would report the name as
    // free.
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling link" : "live link");
        QFile::remove(victim);
        if (!dangling)
            Put(victim, "victim");
        for (const QString& name : {path, copy}) {
            // Removes the link or the file left by the previous round, not the link's target;
            // QFile::link fails if the name is taken.
            QFile::remove(name);
            ASSERT_TRUE(QFile::link(victim, name));
        }

        const auto refused = WriteReportFile(path, {Record("1234567")}, false);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->code, FileError::Code::Exists);

        ASSERT_EQ(WriteReportFile(path, {Record("1234567")}, true), std::nullopt);
        ASSERT_TRUE(CopyToMent(path, work));
        for (const QString& name : {path, copy}) {
            EXPECT_FALSE(QFileInfo(name).isSymLink());
            EXPECT_EQ(Read(name), "1234567\r\n");
        }
        // Writing through the dangling link would have created the victim, so it must still be
        // missing.
        EXPECT_EQ(Read(victim), dangling ? QByteArray("<missing>") : QByteArray("victim"));
    }
}

// Report files and their copies carry TAJ numbers.
TEST_F(ReportFileWriterTest, FileAndCopyAreReadableByTheirOwnerOnlyWhateverTheUmask) {
    const QString work = dir.filePath("munka");
    dornave::testing::WithOpenUmask([&] {
        EXPECT_EQ(WriteReportFile(path, {Record("1234567")}, false), std::nullopt);
        EXPECT_TRUE(CopyToMent(path, work));
        // Put creates this file with ordinary permissions, so the 0600 expected below shows that
        // the new file does not take over the mode of the one it replaces.
        Put(path + ".old", "old");
        EXPECT_EQ(WriteReportFile(path + ".old", {Record("7654321")}, true), std::nullopt);
    });
    for (const QString& name : {path, path + ".old", MentCopyPath(work, path)})
        EXPECT_EQ(dornave::testing::FileMode(name), 0600) << name.toStdString();
    QFile::remove(path + ".old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZW2301_0000001234.txt"})
        << "no temporary file is left";
}

TEST(ReportFilePaths, FilesGoToTheRootOfTheDestination) {
    EXPECT_EQ(ReportFilePath("/media/pendrive", "ES24031_0000001234.TXT"),
              "/media/pendrive/ES24031_0000001234.TXT");
    EXPECT_EQ(ReportFilePath("/media/pendrive/", "ES24031_0000001234.TXT"),
              "/media/pendrive/ES24031_0000001234.TXT");
    EXPECT_EQ(MentFolder("/home/bér"), "/home/bér/ment");
}

TEST_F(ReportFileWriterTest, LeftoversOfAKilledSaveGoWhenTheNextFileIsWritten) {
    // A leftover is a report file's name followed by a dot and six characters, whichever report it
    // belongs to. Of the names kept, ".bak" has only three characters after the dot, and
    // "jegyzet.txt" is not a report name although its ending fits.
    const QStringList leftovers{"ES22091_0001834215.TXT.NSXxNk", "ZW2301_0000001234.txt.a1B2c3"};
    QStringList kept{"ES22091_0001834215.TXT", "ES22091_0001834215.TXT.bak", "jegyzet.txt.abcdef"};
    for (const QString& name : leftovers + kept)
        Put(dir.filePath(name), "x");
    ASSERT_EQ(WriteReportFile(path, {Record("abcdefg")}, true), std::nullopt);
    kept << "ZW2301_0000001234.txt";
    kept.sort();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name), kept);
}

// Files of one run are written on several threads; none takes another's temporary file for a
// leftover, however close their making.
TEST_F(ReportFileWriterTest, NoFileBeingWrittenIsTakenForALeftover) {
    constexpr int kFiles = 300;
    std::atomic<bool> writing{true};
    auto sweeper = std::async(std::launch::async, [&] {
        // The predicate accepts every name, so only the sweep's own check for files still being
        // written can protect them.
        while (writing)
            RemoveLeftovers(dir.path(), [](const QString&) { return true; });
    });
    int placed = 0;
    // No ASSERT belongs in this loop: an early return would skip `writing = false`, and the
    // future's destructor would then wait for the sweeper forever.
    for (int i = 0; i < kFiles; ++i) {
        PrivateFile file(dir.filePath(QStringLiteral("f%1").arg(i)));
        placed += file.open() && file.commit(PrivateFile::Replace::Existing);
    }
    writing = false;
    sweeper.get();
    EXPECT_EQ(placed, kFiles);
}
