/*
 * Runs the command-line program's check and amounts commands on stored CSED and GYED records and
 * compares status and JSON output. The helpers build two CSED cases of 2023, one of them faulty
 * and slightly underpaid, and one GYED case of 2008; SetUp stores them and closes the database
 * before the program opens it. Unlike check, amounts reports a doubtful sum as a question and
 * still exits with 0.
 */
#include "domain/childcare/ChildcareTestRecords.h"
#include "store/ChildcareRecords.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "support/CliRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;
using domain::CaseKind;
using domain::childcare::ChildcareKind;
using domain::childcare::ChildcareRecord;

namespace {

using dornave::testing::CliRun;

// The valid CSED case moved to the third quarter.
ChildcareRecord Csed(int sorszam, const char* birth, std::int64_t teljossz) {
    // Only number, birth date and amount differ between the cases. The span has 92 days with both
    // ends counted, so the expected 920000 is 10 000 a day.
    ChildcareRecord rec = domain::testing::ValidCsed();
    rec.key = {2023, 3, sorszam};
    rec.taj = "123456788";
    rec.szul_dat = birth;
    rec.varhszul = "2023.07.20";
    rec.fk = "2023.07.01";
    rec.fv = "2023.09.30";
    rec.teljossz = teljossz;
    return rec;
}

// A GYED case of the second quarter of 2008, when the quarterly amount was still reported:
// three full months at 700 Ft a day.
ChildcareRecord Gyed2008() {
    ChildcareRecord rec = domain::testing::ValidGyed();
    rec.key = {2008, 2, 1};
    rec.taj = "123456788";
    rec.szul_dat = "1980.01.01";
    rec.gytaj = "111111110";
    rec.gyeszul = "2008.01.10";
    rec.fk = "2008.04.01";
    rec.fv = "2008.06.30";
    rec.napalap = "  1000,00";
    // 1 April to 30 June is 91 days, and 91 × 700 = 63 700. The span is exactly the quarter, so
    // the quarterly and the full amount are equal.
    rec.osszeg = 63700;
    rec.teljossz = 63700;
    return rec;
}

class ChildcareCheckCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store::Database db("childcare-cli-test");
        db.create(path(), "pelmor");
        // Gives each kind a log entry for the quarter its records belong to, with 0 as the last
        // argument.
        store::PeriodLogRepository(db, CaseKind::Csed).AppendPeriod("2023", 3, 0);
        store::PeriodLogRepository(db, CaseKind::Gyed).AppendPeriod("2008", 2, 0);
        // Stored out of key order: --all goes by the key.
        store::ChildcareRecords(db, ChildcareKind::Csed)
            .append(Csed(2, "1960.12.31", 920000 - 181));
        store::ChildcareRecords(db, ChildcareKind::Csed).append(Csed(1, "1990.05.05", 920000));
        store::ChildcareRecords(db, ChildcareKind::Gyed).append(Gyed2008());
        // Closed explicitly, so the program finds the file as it would with no one else using it.
        db.close();
    }

    QString path() const { return dir.filePath("stat7.db"); }

    CliRun run(const QStringList& args) {
        return dornave::testing::RunCli(dir.path(), QStringList{"--db", path()} + args);
    }

    QTemporaryDir dir;
};

TEST_F(ChildcareCheckCli, ChecksOneStoredRecord) {
    const CliRun passing = run({"check", "csed", "2023", "3", "1"});
    EXPECT_EQ(passing.exitCode, 0);
    EXPECT_EQ(passing.out, "{\"storable\":true,\"lines\":[],\"yellow\":[]}\n");

    // Record 2 has the birth date 1960.12.31, which the check refuses. The yellow list names the
    // field concerned, beside the message in lines.
    const CliRun faulty = run({"check", "csed", "2023", "3", "2"});
    EXPECT_EQ(faulty.exitCode, 1);
    EXPECT_EQ(faulty.out, QStringLiteral("{\"storable\":false,\"lines\":[\"Nem megfelelő a "
                                         "születési év!\"],\"yellow\":[\"meev\"]}\n"));

    // The key 2023/3/1 exists for CSED only; asking for it as GYED must find nothing, since each
    // kind has its own records.
    const CliRun missing = run({"check", "gyed", "2023", "3", "1"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, QStringLiteral("Nincs ilyen tétel!\n"));
}

TEST_F(ChildcareCheckCli, AllRecordsInKeyOrder) {
    const CliRun all = run({"check", "csed", "--all"});
    EXPECT_EQ(all.exitCode, 1);
    // Empty parts are dropped, so the final newline does not count as a third line.
    const QStringList lines = all.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "{\"ev\":\"2023\",\"negyed\":\"3\",\"sorszam\":1,\"storable\":true,"
                        "\"lines\":[],\"yellow\":[]}");
    EXPECT_TRUE(lines[1].startsWith("{\"ev\":\"2023\",\"negyed\":\"3\",\"sorszam\":2,"
                                    "\"storable\":false"));

    // The status depends on the kind asked for: the faulty CSED record does not affect the GYED
    // list.
    const CliRun gyed = run({"check", "gyed", "--all"});
    EXPECT_EQ(gyed.exitCode, 0);
}

TEST_F(ChildcareCheckCli, AmountsAsLeavingTheFieldsWould) {
    const CliRun accepted = run({"amounts", "csed", "2023", "3", "1"});
    EXPECT_EQ(accepted.exitCode, 0);
    // For 2023 there is no quarterly amount to judge, so osszeg is null; the 2008 case further
    // down gets a verdict for both amounts.
    EXPECT_EQ(accepted.out,
              "{\"teljossz\":{\"verdict\":\"accepted\",\"messages\":[]},\"osszeg\":null}\n");

    // Below the expected amount: reported as the question the form would ask.
    const CliRun question = run({"amounts", "csed", "2023", "3", "2"});
    EXPECT_EQ(question.exitCode, 0);
    // The stored sum is 920000 - 181 = 919819, one more below the expected amount than the 180
    // named in the message.
    EXPECT_EQ(question.out, QStringLiteral("{\"teljossz\":{\"verdict\":\"question\",\"messages\":"
                                           "[\"A megadott bruttó összeg ( 919819 ) <  a "
                                           "számolttól ( 920000-180)! Tovább megy ? \"]},"
                                           "\"osszeg\":null}\n"));

    const CliRun old = run({"amounts", "gyed", "--all"});
    EXPECT_EQ(old.exitCode, 0);
    EXPECT_EQ(old.out, "{\"ev\":\"2008\",\"negyed\":\"2\",\"sorszam\":1,"
                       "\"teljossz\":{\"verdict\":\"accepted\",\"messages\":[]},"
                       "\"osszeg\":{\"verdict\":\"accepted\",\"messages\":[]}}\n");
}

TEST_F(ChildcareCheckCli, WrongUsage) {
    // A quarter outside 1 to 4, a kind the command does not know, neither key nor --all, and a key
    // without its number.
    for (const QStringList& args :
         {QStringList{"check", "csed", "2023", "5", "1"},
          QStringList{"check", "tgyes", "2023", "3", "1"}, QStringList{"amounts", "gyed"},
          QStringList{"amounts", "gyed", "2023", "3"}}) {
        const CliRun wrong = run(args);
        EXPECT_EQ(wrong.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("Használat:")));
    }
}

} // namespace
