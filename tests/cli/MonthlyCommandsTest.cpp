/*
 * Runs check and print on the monthly rows of the table havi and checks the printed JSON, the exit
 * codes and the PDF. The fixture stores three rows chosen so that one passes, one breaks a rule
 * and one has empty counters; the tests ask for them singly or all together. A failed check and a
 * row not found both give 1, wrong usage gives 2.
 */
#include "store/Database.h"
#include "store/MonthlyRepository.h"
#include "support/CliRun.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dornave;
using dornave::testing::CliRun;

namespace {

// Three monthly rows: March 2020 of category "1" clean, of category "2" with an accident-pay
// error, and December 2019 of category "1" stored before the upgrades (no upgraded counters).
class MonthlyCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        store::Database db("cli-monthly-test");
        db.create(dir.filePath("stat7.db"), "pelmor");
        // The rows are stored in the reverse of key order, so --all cannot pass by printing them
        // as stored. In this one BTP_NAP is 10 but 4 + 5 makes 9, which is the error.
        append(db, "202003", "2",
               {{"STAT_155", "4"}, {"BTP_NAP", "10"}, {"BTP_FNAP", "4"}, {"BTP_UNAP", "5"}});
        // OSSZ_NAP is stored as 99 although the day counters give 8; the check has to report its
        // own 8.
        append(db, "202003", "1",
               {{"STAT_155", "9"}, {"EGYEB_NAP", "8"}, {"NAP60", "8"}, {"OSSZ_NAP", "99"}});
        append(db, "201912", "1", {{"STAT_155", "2"}});
        // append writes "0" into the columns not named, so the empty counters have to be made
        // here.
        db.exec("UPDATE havi SET KGYAP_NAP = NULL, GYD_NNAP = NULL WHERE TARGYHO = '201912'");
    }

    static void append(store::Database& db, const QString& targyho, const QString& category,
                       const QList<std::pair<QString, QString>>& values) {
        QStringList row{targyho, category};
        // The first two columns are the key, already in row. The others follow in the repository's
        // order, "0" unless values names them exactly.
        for (const QString& column : store::MonthlyRepository::columns().mid(2)) {
            QString text = QStringLiteral("0");
            for (const auto& [name, value] : values)
                if (name == column)
                    text = value;
            row << text;
        }
        store::MonthlyRepository(db).append(row);
    }

    CliRun run(const QStringList& args) {
        return dornave::testing::RunCli(dir.path(),
                                        QStringList{"--db", dir.filePath("stat7.db")} + args);
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(MonthlyCommandsTest, CheckOneRow) {
    const CliRun passes = run({"check", "monthly", "202003", "1"});
    EXPECT_EQ(passes.exitCode, 0) << passes.err.toStdString();
    EXPECT_EQ(passes.out, "{\"totals\":{\"OSSZ_NAP\":\"8\",\"OSSZ_KE\":\"0\",\"OSSZ_AE\":\"0\","
                          "\"OSSZ_FT\":\"0\"},\"warnings\":{\"status\":\"ok\",\"lines\":[]},"
                          "\"errors\":{\"status\":\"ok\",\"lines\":[]},\"flag\":\"0\"}\n");

    const CliRun fails = run({"check", "monthly", "202003", "2"});
    EXPECT_EQ(fails.exitCode, 1);
    const QJsonObject json = QJsonDocument::fromJson(fails.out.toUtf8()).object();
    EXPECT_EQ(json["errors"].toObject()["status"].toString(), "failed");
    EXPECT_EQ(json["errors"].toObject()["lines"].toArray().first().toString(),
              "Baleseti táppénz napok <> foglalkozási megbetegedés napok + üzemi baleset napok");
    EXPECT_EQ(json["warnings"].toObject()["status"].toString(), "ok");
    EXPECT_EQ(json["totals"].toObject()["OSSZ_NAP"].toString(), "10");
    EXPECT_EQ(json["flag"].toString(), "1");

    const CliRun missing = run({"check", "monthly", "202004", "1"});
    EXPECT_EQ(missing.exitCode, 1);
    // The message goes to the error output, which leaves the standard output empty for whoever
    // reads the JSON.
    EXPECT_EQ(missing.err, "Nincs ilyen tétel!\n");
    EXPECT_TRUE(missing.out.isEmpty());
}

// A row stored before the upgrades is checked as the modification opens it: its empty counters
// are "0", so both checks run through.
TEST_F(MonthlyCommandsTest, EveryRowInKeyOrder) {
    const CliRun all = run({"check", "monthly", "--all"});
    // One failing row is enough for 1, yet all the rows are still printed.
    EXPECT_EQ(all.exitCode, 1);
    const QStringList lines = all.lines();
    ASSERT_EQ(lines.size(), 3);
    const QString keys[][2] = {{"201912", "1"}, {"202003", "1"}, {"202003", "2"}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject json = QJsonDocument::fromJson(lines[i].toUtf8()).object();
        // Compared as text because a parsed QJsonObject no longer knows the order of its members.
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("{\"TARGYHO\":\"%1\",\"FOGL_JELL\":\"%2\",")
                                            .arg(keys[i][0], keys[i][1])))
            << lines[i].toStdString();
        EXPECT_EQ(json["flag"].toString(), i == 2 ? "1" : "0");
    }
    EXPECT_TRUE(lines[0].contains("\"warnings\":{\"status\":\"ok\""));
}

TEST_F(MonthlyCommandsTest, PrintTheFormOfOneRow) {
    const QString pdf = dir.filePath("havi.pdf");
    const CliRun printed = run({"print", "monthly", "202003", "1", "--pdf", pdf});
    EXPECT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Enough to tell that a PDF was written; the contents of the form are not examined.
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));

    const CliRun missing = run({"print", "monthly", "202004", "1", "--pdf", pdf});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.endsWith("Nincs ilyen tétel!\n")); // after Qt's own notices
}

TEST_F(MonthlyCommandsTest, WrongUsage) {
    // In turn: month 13, category 4, no category, amounts asked of monthly rows, print without
    // --pdf, and print with incapacity in place of monthly.
    const QStringList wrong[] = {
        {"check", "monthly", "202013", "1"},
        {"check", "monthly", "202003", "4"},
        {"check", "monthly", "202003"},
        {"amounts", "monthly", "--all"},
        {"print", "monthly", "202003", "1"},
        {"print", "incapacity", "202003", "1", "--pdf", "x.pdf"},
    };
    for (const QStringList& args : wrong)
        EXPECT_EQ(run(args).exitCode, 2) << args.join(' ').toStdString();
}
