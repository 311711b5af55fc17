/*
 * Checks the column lists and computed values of the views over the monthly and case tables. The
 * statistics tests insert raw counters into havi and read the derived figures back from havi_stat,
 * covering rounding, zero divisors and month length. The last test writes records and corrections
 * through CaseRepository for each case kind, then reads that kind's list view. Values are read by
 * position, so the column order checked first is what the later tests build on.
 */
#include "StoreTestSupport.h"
#include "store/CaseRepository.h"
#include "store/CaseTables.h"
#include "store/Schema.h"
#include "store/TableWriter.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace dornave::store;
using namespace dornave::store::testing;
using dornave::domain::CaseKind;

namespace {

QStringList ColumnsOfView(Database& db, const QString& view) {
    // LIMIT 0 returns no rows, yet the record still describes the columns, so this works on an
    // empty view too.
    const QSqlRecord r = db.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(view)).record();
    QStringList names;
    for (int i = 0; i < r.count(); ++i)
        names << r.fieldName(i);
    return names;
}

} // namespace

using Views = StoreTest;

TEST_F(Views, HaviStatHasTheColumnsOfTheStatisticsGrid) {
    EXPECT_EQ(
        ColumnsOfView(db, QStringLiteral("havi_stat")),
        (QStringList{"TARGYHO",      "FOGL_JELL",   "OSSZ_NAP",     "TPESETNAP",   "TPKIAD",
                     "GYAPOSSZ_NAP", "GYAPESETNAP", "GYAPKIAD",     "BTP_NAP",     "BTPESETNAP",
                     "BTPKIAD",      "EGYEB_NAP",   "EGYEBESETNAP", "EGYEBKIAD",   "PASSZ_NAP",
                     "PASSZESETNAP", "PASSZKIAD",   "MUNKABETEG",   "BET_ESETNAP", "BET_KIADAS",
                     "TGY_ATL",      "TGYS_KIADAS", "TGYS_IGKIAD",  "GYD_NAP",     "GYED_KIADAS",
                     "GYED_IGKIAD"}));
}

TEST_F(Views, HaviStatRatiosRoundToTwoDecimalsAndGiveZeroForAZeroDivisor) {
    // February 2024: 29 days, 21 days Monday to Friday. Counters left out are NULL; EGYEB_KE is
    // empty text. Both count as 0.
    InsertRow(db, QStringLiteral("havi"),
              {{"TARGYHO", "202402"},    {"FOGL_JELL", "1"},   {"OSSZ_NAP", "58"},
               {"OSSZ_KE", "3"},         {"OSSZ_AE", "1"},     {"OSSZ_FT", "100000"},
               {"GYAP_NAP", "29"},       {"GYAP_KE", "1"},     {"GYAP_AE", "0"},
               {"GYAP_FT", "29000"},     {"EGYEB_NAP", "10"},  {"EGYEB_KE", ""},
               {"EGYEB_FT", "5000"},     {"PASSZ_NAP", "7"},   {"PASSZ_KE", "1"},
               {"PASSZ_AE", "2"},        {"PASSZ_FT", "1000"}, {"BSZ_NAP", "56"},
               {"BSZ_MNAP", "40"},       {"BSZ_TPFN", "3"},    {"BSZ_TPF", "1"},
               {"BSZ_FT", "70000"},      {"TGY_OSSZN", "29"},  {"TGY_TOSSZ", "1"},
               {"TGY_OSSZFT", "300000"}, {"GYD_NAP", "58"},    {"GYD_TENY", "2"},
               {"GYD_FT", "200000"}});
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM havi_stat"));
    ASSERT_TRUE(q.next());
    // Values from the third column on. The first five groups hold days per calendar day, days over
    // KE + AE, and amount per day: 58 / 29 = 2.0, 58 / (3 + 1) = 14.5, 100000 / 58 = 1724.14. BTP
    // is not inserted, hence three zeros; EGYEB has a zero divisor in its middle value alone.
    // MUNKABETEG divides by weekdays: 40 / 21 = 1.9. The TGY group ends with 300000 / 29 =
    // 10344.83 and 300000 / 1.
    const double expected[] = {2.0,  14.5,     1724.14,  1.0,  29.0,    1000.0,  0.0, 0.0,  0.0,
                               0.34, 0.0,      500.0,    0.24, 2.33,    142.86,  1.9, 14.0, 1250.0,
                               1.0,  10344.83, 300000.0, 2.0,  3448.28, 100000.0};
    EXPECT_EQ(q.value(0).toString(), "202402");
    EXPECT_EQ(q.value(1).toString(), "1");
    // The offset of 2 skips the key columns compared above.
    for (int i = 0; i < int(std::size(expected)); ++i)
        EXPECT_DOUBLE_EQ(q.value(i + 2).toDouble(), expected[i])
            << q.record().fieldName(i + 2).toStdString();
    EXPECT_FALSE(q.next());
}

TEST_F(Views, HaviStatDailyAveragesFollowTheLengthOfTheMonth) {
    struct Case {
        const char* month;
        const char* days; // OSSZ_NAP, also BSZ_MNAP
        double perDay, perWorkday;
    };
    // 2023-02: 28 days, 20 weekdays; 2023-09: 30 days, 21 weekdays (starts on a Friday);
    // 2023-12: 31 days, 21 weekdays (starts on a Friday); a key that is no month gives 0.
    const Case cases[] = {{"202302", "56", 2.0, 2.8},
                          {"202309", "60", 2.0, 2.86},
                          {"202312", "62", 2.0, 2.95},
                          {"2023", "60", 0.0, 0.0}};
    // For February 2023 the figures are 56 / 28 = 2.0 and 56 / 20 = 2.8; for December 62 / 21 =
    // 2.952 rounds to 2.95.
    for (const Case& c : cases) {
        // Removes the previous case's row, so the single next() below reads the current month.
        db.exec(QStringLiteral("DELETE FROM havi"));
        InsertRow(
            db, QStringLiteral("havi"),
            {{"TARGYHO", c.month}, {"FOGL_JELL", "1"}, {"OSSZ_NAP", c.days}, {"BSZ_MNAP", c.days}});
        QSqlQuery q = db.exec(QStringLiteral("SELECT OSSZ_NAP, MUNKABETEG FROM havi_stat"));
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), c.perDay) << c.month;
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), c.perWorkday) << c.month;
    }
}

TEST_F(Views, CaseListsGiveOneRowPerRecordWithItsCorrectionPeriod) {
    for (CaseKind kind : dornave::domain::kAllCaseKinds) {
        CaseRepository cases(db, kind);
        SCOPED_TRACE(cases.table().toStdString());
        for (int serial : {1, 2, 3})
            cases.append({{"ev", "2023"}, {"negyed", "1"}, {"sorszam", serial}});
        // Year, quarter and serial select the record; the last two values are the correction
        // period. Serial 1 gets no entry, so the view must also keep records without one.
        cases.appendCorrection({"2023", "1", 2, "0", "2023", "3"});
        // A second entry of one record (a legacy file may hold one) adds no row; the latest shows.
        cases.appendCorrection({"2023", "1", 3, "1", "2023", "2"});
        cases.appendCorrection({"2023", "1", 3, "0", "2023", "4"});

        const QString view = TablesFor(kind).list;
        // A column added to a case table must therefore appear in its list view too, ahead of the
        // two correction columns.
        EXPECT_EQ(ColumnsOfView(db, view), cases.columns() + QStringList({"k_ev", "k_nev"}));
        QSqlQuery q = db.exec(
            QStringLiteral("SELECT sorszam, k_ev, k_nev FROM %1 ORDER BY sorszam").arg(view));
        // A NULL period is written as "-", so record 1 gives "1:-/-". Record 3 has entries for
        // 2023/2 and 2023/4 and must give the single line "3:2023/4".
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1:%2/%3")
                        .arg(q.value(0).toString(),
                             q.value(1).isNull() ? QStringLiteral("-") : q.value(1).toString(),
                             q.value(2).isNull() ? QStringLiteral("-") : q.value(2).toString());
        EXPECT_EQ(rows, (QStringList{"1:-/-", "2:2023/3", "3:2023/4"}));
    }
}
