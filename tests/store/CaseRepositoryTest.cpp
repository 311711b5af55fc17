/*
 * Exercises the repository behind the case tables: storing, changing and finding records, the
 * queries that reports and renumbering use, the reported flags and the correction entries. The
 * tests of the fixture run once for each of the three kinds of case, so they keep to columns that
 * the three tables share. A last test, outside the fixture, pins down the columns that differ by
 * kind.
 */
#include "store/CaseRepository.h"
#include "StoreTestSupport.h"
#include "store/CaseTables.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <QDate>

using namespace dornave::store;
using namespace dornave::store::testing;
using dornave::domain::CaseKind;

namespace {

// Names are lowered because the tables do not spell their columns in one letter case; the order is
// kept, as the tests compare it too.
QStringList FieldNames(const Row& row) {
    QStringList names;
    for (int i = 0; i < row.count(); ++i)
        names << row.fieldName(i).toLower();
    return names;
}

QStringList Keys(const QList<Row>& rows) {
    QStringList keys;
    for (const Row& r : rows)
        keys << QStringLiteral("%1/%2/%3")
                    .arg(r.value("ev").toString(), r.value("negyed").toString(),
                         r.value("sorszam").toString());
    return keys;
}

class Cases : public StoreTest, public ::testing::WithParamInterface<CaseKind> {
protected:
    // Makes a new repository at each call, so whatever a test sees from one call to the next has
    // gone through the database.
    CaseRepository cases() { return CaseRepository(db, GetParam()); }
    void Add(const char* ev, const char* negyed, int sorszam, const QVariantMap& more = {}) {
        // The key goes in after the extra values, so it wins if they hold the same names.
        QVariantMap values = more;
        values.insert("ev", ev);
        values.insert("negyed", negyed);
        values.insert("sorszam", sorszam);
        cases().append(values);
    }
};

} // namespace

TEST_P(Cases, AppendStoresACompleteRowAndRefusesUnknownColumns) {
    Add("2023", "1", 1,
        {{"taj", "123456788"}, {"szul_dat", QDate(1980, 1, 1)}, {"bizt_jogv_tip", "16"}});
    const QList<Row> found = cases().find({2023, 1, 1});
    ASSERT_EQ(found.size(), 1);
    // A row has the columns of the table in the table's order, including those the insert did not
    // name.
    EXPECT_EQ(FieldNames(found[0]), [this] {
        QStringList lower;
        for (const QString& c : cases().columns())
            lower << c.toLower();
        return lower;
    }());
    // Dates are kept as ISO text.
    EXPECT_EQ(found[0].value("szul_dat").toString(), "1980-01-01");
    EXPECT_EQ(found[0].value("taj").toString(), "123456788");
    EXPECT_EQ(found[0].value("bizt_jogv_tip").toString(), "16");
    EXPECT_TRUE(found[0].value("nev").isNull());
    // A column the table lacks is an error and not silently dropped.
    EXPECT_THROW(Add("2023", "1", 2, {{"nincs_ilyen", "x"}}), StoreError);
    // Nine digits are accepted above and ten are refused, not cut to fit.
    EXPECT_THROW(Add("2023", "1", 2, {{"taj", "1234567890"}}), StoreError);
    // The two refused rows left nothing behind.
    EXPECT_EQ(cases().count(), 1);
}

TEST_P(Cases, UpdateAndRemoveActOnTheKeyedRecordOnly) {
    Add("2023", "1", 1);
    Add("2023", "2", 2);
    // The result is the number of records changed; the untouched name of 2023/1/1 below shows that
    // the key was respected.
    EXPECT_EQ(cases().update({2023, 2, 2}, {{"nev", "Kiss Ödön"}, {"floppy", "1"}}), 1);
    EXPECT_EQ(cases().find({2023, 2, 2})[0].value("nev").toString(), "Kiss Ödön");
    EXPECT_TRUE(cases().find({2023, 1, 1})[0].value("nev").isNull());
    EXPECT_EQ(cases().findByYearSerial("2023", 2).size(), 1);
    EXPECT_EQ(cases().remove({2023, 1, 1}), 1);
    EXPECT_EQ(Keys(cases().all()), QStringList{"2023/2/2"});
}

// The report's order is the order of entry, with the quarter found through the key or, where the
// table has lost it, by reading the table.
TEST_P(Cases, AQuartersRecordsComeInTheOrderTheyWereEntered) {
    // The serials 7, 3, 5 are out of order on purpose: sorting by key would give 3, 5, 7. Records
    // of another year and another quarter lie between them and must be left out.
    Add("2023", "2", 7);
    Add("2022", "2", 1);
    Add("2023", "2", 3);
    Add("2023", "3", 2);
    Add("2023", "2", 5);
    const QStringList entered{"2023/2/7", "2023/2/3", "2023/2/5"};
    EXPECT_EQ(Keys(cases().qFloppy("2023", "2")), entered);
    // Drops the unique index of this kind's table, so the second call has to do without it and
    // still give the order of entry.
    for (const UniqueKey& key : UniqueKeys())
        if (cases().table().compare(QLatin1String(key.table), Qt::CaseInsensitive) == 0)
            db.exec(QStringLiteral("DROP INDEX %1").arg(QLatin1String(key.index)));
    EXPECT_EQ(Keys(cases().qFloppy("2023", "2")), entered);
}

TEST_P(Cases, ReportsFlagsAndRenumberingQueries) {
    // The serials of 2023 start at 4 and the year has three records, so a count cannot be mistaken
    // for a serial. The record of 2022 has the highest serial and would show if a query ignored
    // the year.
    Add("2023", "1", 4);
    Add("2023", "2", 5);
    Add("2023", "2", 6);
    Add("2022", "4", 9);
    EXPECT_EQ(Keys(cases().qFloppy("2023", "2")), (QStringList{"2023/2/5", "2023/2/6"}));
    const auto span = cases().qrendez("2023");
    EXPECT_EQ(span.s, 6);
    EXPECT_EQ(span.n, 2);
    EXPECT_FALSE(cases().qrendez("2021").s);
    // Counts the year's records up to and including the quarter: one in quarter 1, and with the
    // two of quarter 2 three.
    EXPECT_EQ(cases().qrendez2("2023", "1"), 1);
    EXPECT_EQ(cases().qrendez2("2023", "2"), 3);
    // The lowest serial of the year; a year without records has none.
    EXPECT_EQ(cases().qrendez3("2023"), 4);
    EXPECT_FALSE(cases().qrendez3("2021"));

    // Marks the quarter's two records as reported and returns how many it marked. The record of
    // quarter 1 keeps its empty flag.
    EXPECT_EQ(cases().floppy2_ok("2023", "2"), 2);
    EXPECT_EQ(cases().find({2023, 2, 5})[0].value("floppy").toString(), "1");
    EXPECT_TRUE(cases().find({2023, 1, 4})[0].value("floppy").isNull());
    // The way back: the flag becomes "0", not empty as it was before the first marking.
    EXPECT_EQ(cases().tetelek_floppy("2023", "2"), 2);
    EXPECT_EQ(cases().find({2023, 2, 6})[0].value("floppy").toString(), "0");

    // One row for each quarter that has records, oldest first: 2022/4, 2023/1 and 2023/2.
    const QList<Row> perQuarter = cases().imp();
    ASSERT_EQ(perQuarter.size(), 3);
    EXPECT_EQ(perQuarter[1].value("ev").toString(), "2023");
    EXPECT_EQ(perQuarter[1].value("s").toInt(), 1);
    EXPECT_EQ(perQuarter[2].value("s").toInt(), 2);
    EXPECT_EQ(perQuarter[2].value("m").toInt(), 5);
    const QList<Row> perYear = cases().imp2();
    ASSERT_EQ(perYear.size(), 2);
    EXPECT_EQ(perYear[1].value("s").toInt(), 4);
}

TEST_P(Cases, APersonsRecordsComeNewestFirst) {
    Add("2022", "4", 9, {{"taj", "123456788"}});
    Add("2023", "1", 1, {{"taj", "123456788"}});
    Add("2023", "1", 2, {{"taj", "123456788"}});
    Add("2023", "2", 3, {{"taj", "073115247"}});
    // Year and quarter weigh more than the serial: 2022/4/9 comes last in spite of its 9. The
    // other person's record is left out.
    EXPECT_EQ(Keys(cases().tajnev("123456788")), (QStringList{"2023/1/2", "2023/1/1", "2022/4/9"}));
}

TEST_P(Cases, CorrectionEntriesKeepTheSerialAsTextAndCompareItAsANumber) {
    // The serial is given as a number and read back as text. The last two values are the year and
    // quarter the entry is made in, by which qKorrekcio finds it; qKorr_uj goes by the key of the
    // corrected record.
    cases().appendCorrection({"2023", "1", 7, "0", "2023", "3"});
    EXPECT_EQ(cases().corrections()[0].value("sorszam").toString(), "7");
    EXPECT_EQ(cases().qKorr_uj({2023, 1, 7}), 1);
    EXPECT_EQ(cases().qKorr_uj({2023, 1, 8}), 0);
    // A serial written with a leading zero by an older program still matches.
    db.exec(QStringLiteral("INSERT INTO %1 VALUES ('2023', '2', '08', '0', '2023', '3')")
                .arg(TablesFor(GetParam()).corrections));
    // Matched as text, "08" would not equal 8 and the result would be 0.
    EXPECT_EQ(cases().qKorr_uj({2023, 2, 8}), 1);
    EXPECT_EQ(cases().qKorrekcio("2023", "3").size(), 2);
    EXPECT_TRUE(cases().qKorrekcio("2023", "4").isEmpty());
}

TEST_P(Cases, ReportedFlagOfEntriesFollowsTheirOwnYearAndTheQuarterMadeIn) {
    // Made in 2024/1 for a record of 2023: the year the flag goes by is the entry's own ev.
    cases().appendCorrection({"2023", "4", 9, "0", "2024", "1"});
    cases().appendCorrection({"2024", "1", 2, "0", "2024", "1"});
    // Both entries were made in 2024/1, but one is for a record of 2023, so a single one is
    // marked.
    EXPECT_EQ(cases().floppy_ok("2024", "1"), 1);
    const QList<Row> entries = cases().corrections();
    EXPECT_EQ(entries[0].value("k_floppy").toString(), "0");
    EXPECT_EQ(entries[1].value("k_floppy").toString(), "1");
    // Takes the mark back from the same entry, again leaving the one for 2023 alone.
    EXPECT_EQ(cases().korr_floppy("2024", "1"), 1);
    EXPECT_EQ(cases().corrections()[1].value("k_floppy").toString(), "0");
}

TEST_P(Cases, TheListQueryShowsEveryRecord) {
    Add("2023", "1", 1);
    Add("2023", "1", 2);
    cases().appendCorrection({"2023", "1", 2, "0", "2023", "2"});
    const QList<Row> rows = cases().list();
    // The record without a correction is listed too; the one with an entry shows the quarter it
    // was made in.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].value("k_nev").toString(), "2");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Cases,
                         ::testing::Values(CaseKind::Incapacity, CaseKind::Csed, CaseKind::Gyed));

// The report and deletion records read these columns, in this order.
TEST(CaseColumns, ReportQueriesSelectTheColumnsOfEachKind) {
    QTemporaryDir dir;
    Database db;
    db.create(dir.filePath("x.db"), kPassword);
    struct Case {
        CaseKind kind;
        QStringList report, deletion, person;
    };
    // For incapacity the report and the deletion record share this list. The other two kinds
    // report a few more columns than they delete with, appended at the end below.
    const QStringList incapacity{"ev",          "negyed",     "sorszam",       "taj",
                                 "nem",         "szul_dat",   "bizt_jogv_tip", "feor_kod",
                                 "ker_kat",     "ker_kezd",   "ker_veg",       "betegszab",
                                 "hatvan",      "hetven",     "korhazi",       "baleseti",
                                 "szamf_ossz",  "akt_passz",  "tap_jel",       "gy_taj",
                                 "gy_szul_dat", "egyeb_jogv", "tap_alap",      "ell_tip",
                                 "tp_osszeg",   "passz_nap"};
    const QStringList csed{"ev",       "negyed",        "sorszam",   "statusz",  "taj",
                           "szul_dat", "bizt_jogv_tip", "jogvisz",   "varhszul", "gyeszul",
                           "tgysfk",   "tgysfv",        "ujra",      "vissza",   "napalap",
                           "jovtip",   "osszeg",        "visszossz", "teljossz"};
    const QStringList gyed{"ev",       "negyed",   "sorszam",       "statusz",    "taj",
                           "nem",      "szul_dat", "bizt_jogv_tip", "jogvisz",    "gytaj",
                           "gyeszul",  "vissza",   "gyedfk",        "gyedfv",     "gyes",
                           "napalap",  "jovtip",   "osszeg",        "visszaossz", "teljossz",
                           "napalap2", "napalap3"};
    const Case cases[] = {
        {CaseKind::Incapacity,
         incapacity,
         incapacity,
         {"ev", "negyed", "sorszam", "nev", "nem", "szul_dat"}},
        {CaseKind::Csed,
         csed + QStringList{"nem"},
         csed,
         {"ev", "negyed", "sorszam", "nev", "szul_dat"}},
        {CaseKind::Gyed,
         gyed + QStringList{"extra", "iker", "munkavk"},
         gyed,
         {"ev", "negyed", "sorszam", "nev", "nem", "szul_dat"}},
    };
    // One database holds the tables of the three kinds, so a single file serves the whole loop.
    for (const Case& c : cases) {
        CaseRepository repo(db, c.kind);
        SCOPED_TRACE(repo.table().toStdString());
        repo.append({{"ev", "2023"}, {"negyed", "1"}, {"sorszam", 1}, {"taj", "123456788"}});
        // Taking value(0) gives an empty row when nothing is found, so the comparison fails
        // instead of reading past the end of the list.
        EXPECT_EQ(FieldNames(repo.qFloppy("2023", "1").value(0)), c.report);
        EXPECT_EQ(FieldNames(*repo.qKorr_kiir({2023, 1, 1})), c.deletion);
        EXPECT_EQ(FieldNames(repo.tajnev("123456788").value(0)), c.person);
        // A key without a record gives an empty result, not an error.
        EXPECT_FALSE(repo.qKorr_kiir({2023, 1, 2}));
    }
}
