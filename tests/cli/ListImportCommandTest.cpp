/*
 * Runs the import-dos and list commands of the program on a freshly created database and checks
 * their exit codes and exact output. The fixture makes stat7.db in a temporary folder, and each
 * command is a separate run, so only what is stored there passes from one to the next. In these
 * tests 0 means done, 1 a refusal with a message, and 2 wrong usage or a file that cannot be read.
 */
#include "store/Database.h"
#include "support/CliRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;

namespace {

QString Fixture(const char* name) {
    return QStringLiteral(DORNAVE_TEST_DATA_DIR "/dos/") + QLatin1String(name);
}

class ListImportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Local, so this connection is gone before the first command opens the file.
        store::Database db("list-import-command-test");
        db.create(dir.filePath("stat7.db"), "pelmor");
    }
    dornave::testing::CliRun run(const QStringList& args) {
        return dornave::testing::RunCli(
            dir.path(), QStringList{"--db", dir.filePath("stat7.db")} + args, "pelmor");
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ListImportCommand, ImportsOnceThenListsWhatTheFiltersSelect) {
    const auto imported = run({"import-dos", Fixture("zart_ceg.txt")});
    EXPECT_EQ(imported.exitCode, 0) << imported.out.toStdString();
    EXPECT_EQ(imported.out, "");

    // The first import filled the database, so the same file is now refused.
    const auto again = run({"import-dos", Fixture("zart_ceg.txt")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.out, "INFORMÁCIÓ: Csak üres adatbázisba lehet importálni!\n");

    // The lower-case filter has to find both "Kovács Éva" and "kovács éva".
    const auto listed = run({"list", "incapacity", "--name", "kovács"});
    EXPECT_EQ(listed.exitCode, 0);
    ASSERT_EQ(listed.lines().size(), 2);
    EXPECT_TRUE(listed.lines()[0].startsWith(
        R"({"ev":"2005","negyed":"3","sorszam":101,"taj":"123456788","nev":"Kovács Éva )"))
        << listed.out.toStdString();
    EXPECT_TRUE(listed.lines()[0].contains(R"("feor_kod":"2411")"));
    EXPECT_TRUE(listed.lines()[0].endsWith(R"("k_ev":"2006","k_nev":"2"})"));
    EXPECT_TRUE(listed.lines()[1].contains(R"("nev":"kovács éva )"));
    EXPECT_TRUE(listed.lines()[1].contains(R"("gy_taj":null)"));

    EXPECT_EQ(run({"list", "incapacity", "--year", "2006", "--quarter", "2"}).lines().size(), 2);
    EXPECT_EQ(run({"list", "gyed"}).lines().size(), 0);
}

TEST_F(ListImportCommand, RefusalsAndWrongUsage) {
    // One database serves the whole list: if the first refused import left rows behind, the next
    // would be answered with the message about an empty database.
    const struct {
        QStringList args;
        int exitCode;
        QString out;
    } cases[] = {
        {{"import-dos", Fixture("wrong_length.txt")},
         1,
         "INFORMÁCIÓ: Csak 3.0/4.0 verziójú állomány importálható!\n"},
        {{"import-dos", Fixture("bad_number.txt")},
         1,
         "HIBA: Az import fájl 4. sorának betegszab mezője (112–113. karakter: „1O”) nem "
         "alakítható át. Az importálás leállt, nem lett importálva semmi!\n"},
        {{"import-dos", Fixture("nincs_ilyen.txt")}, 2, "HIBA: File I/O error.\n"},
        {{"import-dos"}, 2, ""},
        {{"list", "tetelek"}, 2, ""},
        {{"list", "csed", "--year", "2005", "--year", "2006"}, 2, ""},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
    }
}
