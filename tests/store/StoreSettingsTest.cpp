/*
 * Checks where the database path and password come from: built-in defaults without a
 * "dornave.ini", then the values in that file, and above its password an environment variable.
 */
#include "store/StoreSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using dornave::store::StoreSettings;

namespace {

class Settings : public ::testing::Test {
protected:
    // The variable belongs to the whole process, so it is cleared before and after; a value left
    // over would decide the password in the next test.
    void SetUp() override { qunsetenv("DORNAVE_DB_PASSWORD"); }
    void TearDown() override { qunsetenv("DORNAVE_DB_PASSWORD"); }
    void WriteIni(const QByteArray& text) {
        QFile f(dir.filePath("dornave.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Settings, DefaultsWithoutAFile) {
    const StoreSettings s = StoreSettings::Load(dir.path());
    EXPECT_EQ(s.dbPath, QDir(dir.path()).filePath("stat7.db"));
    EXPECT_EQ(s.password, "pelmor");
}

TEST_F(Settings, TheFileNamesPathAndPassword) {
    WriteIni("[adatbazis]\nutvonal=adat/ceg.db\njelszo=\"titok, vesszővel\"\n");
    StoreSettings s = StoreSettings::Load(dir.path());
    // A relative path counts from the folder given to Load; the absolute one below is kept as
    // written.
    EXPECT_EQ(s.dbPath, QDir(dir.path()).filePath("adat/ceg.db"));
    EXPECT_EQ(s.password, "titok, vesszővel");

    // Qt's own INI reader takes an unquoted comma as a list separator, yet the password must come
    // back in one piece.
    WriteIni("[adatbazis]\nutvonal=/var/lib/dornave/stat7.db\njelszo=a,b\n");
    s = StoreSettings::Load(dir.path());
    EXPECT_EQ(s.dbPath, "/var/lib/dornave/stat7.db");
    EXPECT_EQ(s.password, "a,b");
}

TEST_F(Settings, TheEnvironmentOverridesThePassword) {
    WriteIni("[adatbazis]\njelszo=fajlbol\n");
    qputenv("DORNAVE_DB_PASSWORD", "kornyezetbol");
    EXPECT_EQ(StoreSettings::Load(dir.path()).password, "kornyezetbol");
}
