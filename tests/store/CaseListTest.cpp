/*
 * Checks how case records are filtered, paged and ordered for display. One set of six records is
 * stored as both incapacity and CSED cases, and the tests compare the year/quarter/serial keys
 * that come back. Filters run against both tables through rows and count; the sorted list goes
 * through listahoz, which hands over its rows one at a time.
 */
#include "store/CaseList.h"
#include "StoreTestSupport.h"
#include "store/CaseRepository.h"

#include <QDate>

using namespace dornave::store;
using namespace dornave::store::testing;
using namespace std::chrono;
using dornave::domain::CaseKind;
using dornave::domain::lists::ListFilter;
using dornave::domain::lists::ListOrder;

namespace {

class CaseListTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The name is a QVariant so that the last record can have none, which the sorting by name
        // has to cope with.
        struct Record {
            const char* ev;
            const char* negyed;
            int sorszam;
            const char* taj;
            QVariant nev;
            QDate from, to;
        } records[] = {
            {"2023", "1", 1, "333333330", "Kovács Éva", {2023, 1, 5}, {2023, 1, 10}},
            {"2023", "1", 2, "111111110", "Éva Nagy", {2023, 2, 1}, {2023, 2, 3}},
            {"2023", "2", 3, "222222220", "O'Brien Mária", {2023, 4, 1}, {2023, 4, 30}},
            {"2024", "1", 1, "111111110", "ÉVA SZABÓ", {2024, 1, 2}, {2024, 1, 4}},
            {"2024", "1", 2, "444444440", "Evelin Ács", {2024, 2, 2}, {2024, 2, 4}},
            {"2024", "1", 3, "555555550", QVariant(), {2024, 3, 2}, {2024, 3, 4}},
        };
        for (const Record& r : records)
            for (CaseKind kind : {CaseKind::Incapacity, CaseKind::Csed}) {
                // The start and end dates have different column names in the two tables; the rest
                // of the row is the same.
                const bool incapacity = kind == CaseKind::Incapacity;
                CaseRepository(db, kind).append({{"ev", r.ev},
                                                 {"negyed", r.negyed},
                                                 {"sorszam", r.sorszam},
                                                 {"taj", r.taj},
                                                 {"nev", r.nev},
                                                 {"bizt_jogv_tip", r.sorszam == 3 ? "16" : "1"},
                                                 {"floppy", "0"},
                                                 {incapacity ? "ker_kezd" : "tgysfk", r.from},
                                                 {incapacity ? "ker_veg" : "tgysfv", r.to}});
            }
        // Says that record 2023/1/2 was corrected in quarter 3 of 2023. Just the incapacity table
        // gets such an entry, and the last test reads it back beside the record.
        CaseRepository(db, CaseKind::Incapacity)
            .appendCorrection({"2023", "1", 2, "0", "2023", "3"});
    }

    static QStringList Keys(const QList<Row>& rows) {
        QStringList keys;
        for (const Row& r : rows)
            keys << r.value("ev").toString() + u'/' + r.value("negyed").toString() + u'/' +
                        r.value("sorszam").toString();
        return keys;
    }
    // Also checks that the count agrees with the rows for the same filter. The limit of 100 is far
    // above the six records, so no row is cut off.
    QStringList Selected(const ListFilter& f, CaseKind kind = CaseKind::Incapacity) {
        const CaseList list(db, kind);
        const QList<Row> rows = list.rows(f, 0, 100);
        EXPECT_EQ(list.count(f), rows.size());
        return Keys(rows);
    }
    QList<Row> Listed(const ListFilter& f, ListOrder order) {
        QList<Row> rows;
        CaseList(db, CaseKind::Incapacity).listahoz(f, order, [&](const Row& r) { rows << r; });
        return rows;
    }
};

} // namespace

TEST_F(CaseListTest, TickedConditionsNarrowTheRecordsTogether) {
    // An empty filter gives the six records. The name is matched from its beginning: "éva" finds
    // "Éva Nagy" and "ÉVA SZABÓ" but not "Kovács Éva", and "ev" finds just "Evelin Ács". Quotes in
    // the text are part of the name looked for, so "O'Brien" matches and the text with OR finds
    // nothing.
    struct Case {
        ListFilter filter;
        QStringList keys;
    } cases[] = {
        {{}, {"2023/1/1", "2023/1/2", "2023/2/3", "2024/1/1", "2024/1/2", "2024/1/3"}},
        {{.ev = "2023", .negyed = "1"}, {"2023/1/1", "2023/1/2"}},
        {{.sorszam = 2}, {"2023/1/2", "2024/1/2"}},
        {{.taj = "111111110", .bizt_jogv_tip = "1"}, {"2023/1/2", "2024/1/1"}},
        {{.bizt_jogv_tip = "16"}, {"2023/2/3", "2024/1/3"}},
        // The name begins with the text, whatever the case of its letters; accents count.
        {{.nevPrefix = "éva"}, {"2023/1/2", "2024/1/1"}},
        {{.nevPrefix = "ÉVA N"}, {"2023/1/2"}},
        {{.nevPrefix = "ev"}, {"2024/1/2"}},
        {{.nevPrefix = "O'Brien"}, {"2023/2/3"}},
        {{.nevPrefix = "x' OR '1'='1"}, {}},
        {{.ev = "2023", .nevPrefix = "éva"}, {"2023/1/2"}},
        // Both ends strict: a case starting on the first date or ending on the last is left out.
        {{.period = {{2023y / 1 / 5, 2023y / 1 / 10}}}, {}},
        {{.period = {{2023y / 1 / 4, 2023y / 1 / 11}}}, {"2023/1/1"}},
        {{.period = {{2023y / 1 / 1, 2023y / 12 / 31}}}, {"2023/1/1", "2023/1/2", "2023/2/3"}},
    };
    for (const Case& c : cases) {
        // The filter is tried on both tables, since the period has to be compared with different
        // columns in them.
        EXPECT_EQ(Selected(c.filter), c.keys) << c.keys.join(',').toStdString();
        EXPECT_EQ(Selected(c.filter, CaseKind::Csed), c.keys) << "CSED";
    }
}

TEST_F(CaseListTest, RowsComePageByPageInStoredOrder) {
    const CaseList list(db, CaseKind::Incapacity);
    // The numbers are the rows to skip and the most to return: skipping 2 and taking 3 gives the
    // third to fifth records.
    EXPECT_EQ(Keys(list.rows({}, 2, 3)), QStringList({"2023/2/3", "2024/1/1", "2024/1/2"}));
    // A last page may be short.
    EXPECT_EQ(Keys(list.rows({}, 5, 10)), QStringList({"2024/1/3"}));
    // Skipping starts after filtering: of the three records of 2024 the first is passed over.
    EXPECT_EQ(Keys(list.rows({.ev = "2024"}, 1, 1)), QStringList({"2024/1/2"}));
}

TEST_F(CaseListTest, TheListQueryOrdersHungarianNamesAlphabetically) {
    // The record without a name comes first. É sorts with E, so "Éva Nagy" and "ÉVA SZABÓ" stand
    // before "Evelin Ács"; by plain character codes they would follow "O'Brien Mária".
    EXPECT_EQ(
        Keys(Listed({}, ListOrder::NameTaj)),
        QStringList({"2024/1/3", "2023/1/2", "2024/1/1", "2024/1/2", "2023/1/1", "2023/2/3"}));
    // The two records with 111111110 come in order of year.
    EXPECT_EQ(Keys(Listed({}, ListOrder::Taj)), QStringList({"2023/1/2", "2024/1/1", "2023/2/3",
                                                             "2023/1/1", "2024/1/2", "2024/1/3"}));
    EXPECT_EQ(Keys(Listed({.negyed = "1"}, ListOrder::YearQuarterSerial)),
              QStringList({"2023/1/1", "2023/1/2", "2024/1/1", "2024/1/2", "2024/1/3"}));
    const QList<Row> corrected = Listed({.ev = "2023", .sorszam = 2}, ListOrder::None);
    ASSERT_EQ(corrected.size(), 1);
    // The year and quarter in which the correction was made, joined to the record it concerns, not
    // the record's own 2023/1.
    EXPECT_EQ(corrected[0].value("k_ev").toString(), "2023");
    EXPECT_EQ(corrected[0].value("k_nev").toString(), "3");
}
