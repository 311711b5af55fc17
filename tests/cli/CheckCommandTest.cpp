/*
 * Runs the command-line program's check and amounts commands on incapacity records in a temporary
 * database and compares exit status, output and error text. SetUp stores three records, and single
 * tests add more or damage the file before they call the program. Status 0 means nothing to object
 * to, 1 a faulty or missing record or a wrong password, and 2 wrong usage or a damaged file.
 */
#include "domain/incapacity/IncapacityTestRecords.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/IncapacityRecords.h"
#include "store/Transaction.h"
#include "support/CliRun.h"
#include "support/DamagedPage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;
using domain::IncapacityRecord;
using namespace domain::testing;

namespace {

using dornave::testing::CliRun;

// A database with three incapacity records, stored out of key order: a sick-pay case of 2023, a
// 2003 case turning passive without passive days, and a 2020 case turning passive.
class CheckCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The connection is local to SetUp, so it is gone before a test starts the program on the
        // same file.
        store::Database db("cli-check-test");
        db.create(dir.filePath("stat7.db"), "pelmor");
        store::CaseRepository cases(db, domain::CaseKind::Incapacity);
        // Stored as 2023, 2003, 2020, while AllRecordsInKeyOrder expects 2003, 2020, 2023; output
        // in storage order would fail there.
        for (const IncapacityRecord& r : {SickPayCase(), Faulty2003(), TurningPassive()}) {
            QVariantMap values = store::IncapacityColumns(r);
            values.insert("floppy", "0");
            cases.append(values);
        }
    }

    static IncapacityRecord Faulty2003() {
        IncapacityRecord r = SickPayCase();
        r.key.ev = 2003;
        r.key.negyed = 2;
        r.key.sorszam = 7;
        SetSpan(r, "2003.04.01", 20);
        r.hatvan = 20;
        // Marks the case as turning passive while the count of passive days is left as the
        // sick-pay case has it, which is what the check objects to.
        r.akt_passz = 3;
        return r;
    }

    // E1 = 163000 and E2 = 168000 for 20 higher-rate, 10 lower-rate and 5 passive days.
    static IncapacityRecord TurningPassive() {
        IncapacityRecord r = SickPayCase();
        r.key.ev = 2020;
        r.key.sorszam = 3;
        SetSpan(r, "2020.02.01", 30);
        r.hatvan = 10;
        r.hetven = 20;
        r.akt_passz = 3;
        r.passz_nap = 5;
        // 2000 above the upper estimate of 168000, so amounts warns about this record although
        // check finds it storable.
        r.tp_osszeg = 170000;
        return r;
    }

    // 400 more records, and one of their pages overwritten.
    void DamageAPageOfManyRecords() {
        {
            // The inner block ends the transaction and the connection before the page is
            // overwritten, so the damage is done to a file this test no longer has open.
            store::Database db("cli-check-damage");
            db.open(dir.filePath("stat7.db"), "pelmor");
            store::Transaction transaction(db);
            store::CaseRepository cases(db, domain::CaseKind::Incapacity);
            IncapacityRecord r = SickPayCase();
            // A year of its own keeps the 400 keys apart from those of the three records in SetUp.
            r.key.ev = 2024;
            // The key's number is itself the loop counter, so every record gets a distinct key
            // from 1 to 400.
            for (r.key.sorszam = 1; r.key.sorszam <= 400; ++r.key.sorszam) {
                QVariantMap values = store::IncapacityColumns(r);
                values.insert("floppy", "0");
                cases.append(values);
            }
            transaction.commit();
        }
        dornave::testing::DamageTablePage(dir.filePath("stat7.db"), "tetelek");
    }

    // Puts --db in front of the command, the place where the program accepts it.
    CliRun run(const QStringList& args) {
        return dornave::testing::RunCli(dir.path(),
                                        QStringList{"--db", dir.filePath("stat7.db")} + args);
    }

    QTemporaryDir dir;
};

// Covers the three outcomes for a single key. A faulty record is still a result, so its JSON goes
// to the output with status 1; a missing one gives only a message on the error stream.
TEST_F(CheckCommandTest, CheckOneRecord) {
    const CliRun passes = run({"check", "incapacity", "2023", "1", "1"});
    EXPECT_EQ(passes.exitCode, 0);
    EXPECT_EQ(passes.out, "{\"storable\":true,\"lines\":[]}\n");

    const CliRun fails = run({"check", "incapacity", "2003", "2", "7"});
    EXPECT_EQ(fails.exitCode, 1);
    EXPECT_EQ(fails.out,
              "{\"storable\":false,\"lines\":[\"PASSZÍV NAPOK SZÁMA MEZŐ NINCS KITÖLTVE\"]}\n");

    const CliRun missing = run({"check", "incapacity", "2023", "1", "2"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "Nincs ilyen tétel!\n");
    EXPECT_TRUE(missing.out.isEmpty());
}

TEST_F(CheckCommandTest, AmountsOfOneRecord) {
    const CliRun single = run({"amounts", "incapacity", "2023", "1", "1"});
    EXPECT_EQ(single.exitCode, 0);
    // This case has one exact amount, so both bounds are null. The 2020 case below has estimates
    // instead: its expected amount equals the upper bound, and a stored amount above that gives a
    // warning and status 1.
    EXPECT_EQ(single.out, "{\"expected\":50000,\"lower\":null,\"upper\":null,\"warnings\":[]}\n");

    const CliRun estimates = run({"amounts", "incapacity", "2020", "1", "3"});
    EXPECT_EQ(estimates.exitCode, 1);
    EXPECT_EQ(estimates.out, "{\"expected\":168000,\"lower\":163000,\"upper\":168000,"
                             "\"warnings\":[\"Hibásan számolt érték: 170000 > 168000\"]}\n");
}

// Ten days at the higher rate on a daily base of 40 000,00 in 2025: the cap 2 × 290 800 / 30 =
// 19 386,67 a day binds.
TEST_F(CheckCommandTest, AmountsOfA2025CaseGoByThatYearsCap) {
    IncapacityRecord r = SickPayCase();
    r.key.ev = 2025;
    r.key.sorszam = 1;
    SetSpan(r, "2025.03.03", 10);
    r.hatvan = 0;
    r.hetven = 10;
    // The base is given in hundredths: 4000000 is 40 000,00.
    r.tap_alap = BaseText(4000000);
    // Ten days at 19 386,67 make 193 866,7, rounded to 193 867. The stored amount equals the
    // capped one, so no warning is expected.
    r.tp_osszeg = 193867;
    {
        store::Database db("cli-check-2025");
        db.open(dir.filePath("stat7.db"), "pelmor");
        QVariantMap values = store::IncapacityColumns(r);
        values.insert("floppy", "0");
        store::CaseRepository(db, domain::CaseKind::Incapacity).append(values);
    }
    const CliRun amounts = run({"amounts", "incapacity", "2025", "1", "1"});
    EXPECT_EQ(amounts.exitCode, 0);
    EXPECT_EQ(amounts.out, "{\"expected\":193867,\"lower\":null,\"upper\":null,\"warnings\":[]}\n");
}

TEST_F(CheckCommandTest, AllRecordsInKeyOrder) {
    const CliRun all = run({"check", "incapacity", "--all"});
    // One faulty record is enough for status 1, even though the other two pass.
    EXPECT_EQ(all.exitCode, 1);
    // With --all each line starts with the record's key. The empty last element is what split
    // leaves after the final newline, so the comparison also covers the line ending.
    EXPECT_EQ(all.out.split('\n'),
              (QStringList{
                  "{\"ev\":\"2003\",\"negyed\":\"2\",\"sorszam\":7,\"storable\":false,"
                  "\"lines\":[\"PASSZÍV NAPOK SZÁMA MEZŐ NINCS KITÖLTVE\"]}",
                  "{\"ev\":\"2020\",\"negyed\":\"1\",\"sorszam\":3,\"storable\":true,\"lines\":[]}",
                  "{\"ev\":\"2023\",\"negyed\":\"1\",\"sorszam\":1,\"storable\":true,\"lines\":[]}",
                  "",
              }));

    const CliRun amounts = run({"amounts", "incapacity", "--all"});
    // The warning on the 2020 record is enough for status 1; the three newlines stand for one line
    // per record.
    EXPECT_EQ(amounts.exitCode, 1);
    EXPECT_EQ(amounts.out.count('\n'), 3);
}

// A read that stops at a damaged page is a failure of the file, not a shorter list of records.
TEST_F(CheckCommandTest, ADamagedPageEndsTheListWithAMessageAndStatusTwo) {
    DamageAPageOfManyRecords();

    // Both commands must end alike. The output is not compared here, since records read before the
    // damaged page may already have been printed.
    for (const char* command : {"check", "amounts"}) {
        const CliRun all = run({command, "incapacity", "--all"});
        EXPECT_EQ(all.exitCode, 2) << command;
        EXPECT_EQ(all.err, "Adatbázis hiba: az adatbázis fájlja sérült. Töltsön vissza egy "
                           "mentést!\n")
            << command;
    }
}

// The password is checked while the records are read; with a wrong one nothing read is shown,
// whatever the reading met.
TEST_F(CheckCommandTest, AWrongPasswordShowsNoRecordAndNothingElse) {
    const QString wrongPassword = "Az adatbázis jelszava nem egyezik a beállított jelszóval! Az "
                                  "adatbázis nem nyílt meg.\n";
    const QStringList args{"--db", dir.filePath("stat7.db"), "check", "incapacity", "--all"};
    // Calls RunCli directly because the fixture's run() has no way to pass a password.
    const CliRun wrong = dornave::testing::RunCli(dir.path(), args, "rossz");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.err, wrongPassword);
    EXPECT_TRUE(wrong.out.isEmpty());

    // The same call on a damaged file: the wrong password has to win over the damage, with status
    // 1 and its own message instead of status 2.
    DamageAPageOfManyRecords();
    const CliRun damaged = dornave::testing::RunCli(dir.path(), args, "rossz");
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(damaged.err, wrongPassword);
    EXPECT_TRUE(damaged.out.isEmpty());
    // With the right one, the records before the damaged page are shown.
    EXPECT_GT(run({"check", "incapacity", "--all"}).out.count('\n'), 0);
}

TEST_F(CheckCommandTest, WrongUsage) {
    // In turn: a quarter outside 1 to 4, a key without its number, an unknown kind of case, a year
    // of two digits, and a command without arguments.
    const QStringList wrong[] = {
        {"check", "incapacity", "2023", "5", "1"},
        {"check", "incapacity", "2023", "1"},
        {"check", "tgys", "--all"},
        {"amounts", "incapacity", "23", "1", "1"},
        {"amounts"},
    };
    for (const QStringList& args : wrong)
        EXPECT_EQ(run(args).exitCode, 2) << args.join(' ').toStdString();
}

} // namespace
