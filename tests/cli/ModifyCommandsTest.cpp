/*
 * Runs search, delete and correct on incapacity records and checks what they print and what they
 * change in the tables. What a command may do depends on where the record's quarter stands against
 * the period log: the open quarter, the last closed one, or earlier. The fixture stores the same
 * set of records for each test, and dump and keys read the tables back after a command, so a
 * refusal can be shown to have left them alone.
 */
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "support/CliRun.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;
using domain::CaseKind;
using dornave::testing::CliRun;

namespace {

// Incapacity records with the first quarter of 2024 open: 2023/2/4 reported before the last
// closed quarter, 2023/4/9 reported in it, 2024/1/1–3 not yet reported.
class ModifyCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store::Database db("cli-modify-test");
        db.create(dir.filePath("stat7.db"), "pelmor");
        store::PeriodLogRepository log(db, CaseKind::Incapacity);
        // The third value is the last sorszam of the quarter, the fourth is 1 for a closed quarter
        // and 0 for the open one. So 2024/1 stands at 3, matching its three records below.
        for (const domain::PeriodLogRow& row :
             {domain::PeriodLogRow{"2023", 4, 9, 1}, domain::PeriodLogRow{"2024", 1, 3, 0}})
            ASSERT_TRUE(log.Append(row));
        store::CaseRepository cases(db, CaseKind::Incapacity);
        for (const auto& [ev, negyed, sorszam, floppy] :
             {std::tuple{"2023", "2", 4, "1"}, std::tuple{"2023", "4", 9, "1"},
              std::tuple{"2024", "1", 1, "0"}, std::tuple{"2024", "1", 2, "0"},
              std::tuple{"2024", "1", 3, "0"}})
            cases.append(
                {{"ev", ev}, {"negyed", negyed}, {"sorszam", sorszam}, {"floppy", floppy}});
    }

    CliRun run(const QStringList& args) {
        return dornave::testing::RunCli(dir.path(),
                                        QStringList{"--db", dir.filePath("stat7.db")} + args);
    }
    QString dump(const QString& sql) {
        store::Database db("cli-modify-dump");
        // Read-only, so looking at the result cannot change it; each row gives its first column,
        // joined by blanks.
        db.open(dir.filePath("stat7.db"), "pelmor", store::Database::Access::ReadOnly);
        QStringList values;
        for (QSqlQuery q = db.exec(sql); q.next();)
            values << q.value(0).toString();
        return values.join(' ');
    }
    QString keys() {
        // By rowid, the order of storing, so that renumbering is not hidden by a sort on the
        // numbers.
        return dump("SELECT ev || '/' || negyed || '/' || sorszam FROM tetelek ORDER BY rowid");
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ModifyCommandsTest, SearchPrintsTheActionOrTheMessage) {
    // 2023/2 is older than the last closed quarter and gets a correction; 2023/4 and the open
    // quarter can be modified. "09" finds record 9, so a leading zero does not matter. 2022 is too
    // early for either.
    const struct {
        QStringList key;
        int exitCode;
        QString out;
    } cases[] = {
        {{"2023", "2", "4"}, 0, R"({"action":"Korrekció","messages":[]})"},
        {{"2023", "4", "09"}, 0, R"({"action":"Módosítás","messages":[]})"},
        {{"2024", "1", "2"}, 0, R"({"action":"Módosítás","messages":[]})"},
        {{"2024", "2", "2"}, 1, R"({"action":null,"messages":["Információ: Nincs ilyen tétel!"]})"},
        {{"2022", "4", "1"},
         1,
         R"({"action":null,"messages":["HIBA: Előző év ebben az időszakban már nem javítható!"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.join('/').toStdString());
        const CliRun r = run(QStringList{"search", "incapacity"} + c.key);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out + "\n");
    }
    EXPECT_EQ(run({"search", "ismeretlen", "2023", "2", "4"}).exitCode, 2);
    EXPECT_EQ(run({"search", "incapacity", "2023", "2"}).exitCode, 2);
}

TEST_F(ModifyCommandsTest, DeleteRenumbersOrRefusesWithTheWindowsMessage) {
    EXPECT_EQ(run({"delete", "incapacity", "2024", "1", "1"}).exitCode, 2); // no --yes
    const CliRun closed = run({"delete", "incapacity", "2023", "4", "9", "--yes"});
    EXPECT_EQ(closed.exitCode, 1);
    EXPECT_EQ(closed.out, "Lezárt negyedév nem törölhető!\n");
    EXPECT_EQ(keys(), "2023/2/4 2023/4/9 2024/1/1 2024/1/2 2024/1/3");

    const CliRun deleted = run({"delete", "incapacity", "2024", "1", "1", "--yes"});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.out.toStdString();
    EXPECT_TRUE(deleted.out.isEmpty());
    // Records 2 and 3 moved down to 1 and 2, closing the gap.
    EXPECT_EQ(keys(), "2023/2/4 2023/4/9 2024/1/1 2024/1/2");
    // The open quarter's last number follows the records, from 3 to 2.
    EXPECT_EQ(dump("SELECT sorszam FROM naplo WHERE zart = 0"), "2");
    // One backup for three calls: the two refused ones made none.
    EXPECT_EQ(QDir(dir.filePath("mentes")).entryList(QDir::Files).size(), 1);
}

TEST_F(ModifyCommandsTest, CorrectMakesTheEntryOnlyForARecordOfferedForCorrection) {
    EXPECT_EQ(run({"correct", "incapacity", "2023", "2", "4"}).exitCode, 2); // no --no
    const CliRun modifiable = run({"correct", "incapacity", "2023", "4", "9", "--no"});
    EXPECT_EQ(modifiable.exitCode, 1);
    EXPECT_EQ(modifiable.out, "A tétel módosítható, korrekció nem készül róla.\n");
    EXPECT_EQ(dump("SELECT count(*) FROM korrekcio"), "0");

    const CliRun made = run({"correct", "incapacity", "2023", "2", "4", "--no"});
    EXPECT_EQ(made.exitCode, 0) << made.out.toStdString();
    // Read as 2023, 2, 4, then k_floppy 0, then 2024 and 1: the correction belongs to the open
    // quarter, not to that of the record.
    EXPECT_EQ(dump("SELECT ev || negyed || sorszam || k_floppy || k_ev || k_nev FROM korrekcio"),
              "2023240"
              "20241");

    const CliRun again = run({"correct", "incapacity", "2023", "2", "04", "--no"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.out, "HIBA: Erre a tételre már készült korrekció\n");
    // The record that would be offered "Korrekció" without an entry now gets no action.
    EXPECT_EQ(run({"search", "incapacity", "2023", "2", "4"}).out,
              R"({"action":null,"messages":["HIBA: Erre a tételre már készült korrekció"]})"
              "\n");
    EXPECT_EQ(dump("SELECT count(*) FROM korrekcio"), "1");
    EXPECT_EQ(keys(), "2023/2/4 2023/4/9 2024/1/1 2024/1/2 2024/1/3");
}
