/*
 * Checks how the 137 columns of a monthly row are stored, read back and rewritten. A row is
 * identified by its month and category, the first two values. Later changes come in two parts,
 * havi for positions 3 to 125 and havi2 for the last twelve, and the tests watch that each part
 * leaves the other one, and other rows, as they were.
 */
#include "store/MonthlyRepository.h"
#include "StoreTestSupport.h"
#include "store/StoreError.h"

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

// A full row whose every counter is its own position ("3" … "137"), ELL "0".
QStringList Row137(const QString& targyho, const QString& foglJell) {
    QStringList values{targyho, foglJell};
    // Positions count from 1 and list indexes from 0, so position 109 is index 108, the ELL
    // column. It is one character wide and gets "0" instead of its number.
    for (int pos = 3; pos <= 137; ++pos)
        values << (pos == 109 ? QStringLiteral("0") : QString::number(pos));
    return values;
}

QStringList Values(const Row& row) {
    QStringList values;
    for (int i = 0; i < row.count(); ++i)
        values << row.value(i).toString();
    return values;
}

} // namespace

using Monthly = StoreTest;

TEST_F(Monthly, ARowIsAppendedAndReadBackInColumnOrder) {
    MonthlyRepository havi(db);
    EXPECT_EQ(MonthlyRepository::columns().size(), 137);
    EXPECT_EQ(MonthlyRepository::columns()[108], "ELL");
    havi.append(Row137("202310", "1"));
    const auto row = havi.qhavifelvell("202310", "1");
    ASSERT_TRUE(row);
    EXPECT_EQ(Values(*row), Row137("202310", "1"));
    EXPECT_FALSE(havi.qhavifelvell("202310", "2"));
    // A list with one value missing is refused, and the count below shows that no row was stored.
    EXPECT_THROW(havi.append(Row137("202310", "2").mid(0, 136)), StoreError);
    EXPECT_EQ(havi.count(), 1);
}

TEST_F(Monthly, HaviRewritesPositionsThreeTo125AndHavi2The2020Counters) {
    MonthlyRepository havi(db);
    havi.append(Row137("202312", "1"));
    havi.append(Row137("202312", "2"));

    QStringList counters;
    // Gives 123 values. A single "x" fits even the narrowest column, and ELL is set to "1" to show
    // that havi writes it too.
    for (int pos = 3; pos <= 125; ++pos)
        counters << (pos == 109 ? QStringLiteral("1") : QStringLiteral("x"));
    EXPECT_EQ(havi.havi("202312", "1", counters), 1);
    // mid(125) takes positions 126 to 137 of the original row, which havi must not touch.
    QStringList expected = QStringList{"202312", "1"} + counters + Row137("202312", "1").mid(125);
    EXPECT_EQ(Values(*havi.qhavifelvell("202312", "1")), expected);

    const QStringList twelve(12, QStringLiteral("0"));
    EXPECT_EQ(havi.havi2("202312", "1", twelve), 1);
    expected = expected.mid(0, 125) + twelve;
    EXPECT_EQ(Values(*havi.qhavifelvell("202312", "1")), expected);
    EXPECT_EQ(Values(*havi.qhavifelvell("202312", "2")), Row137("202312", "2"));

    // Eleven values are an error, whereas a month that does not exist simply gives 0 changed rows.
    EXPECT_THROW(havi.havi2("202312", "1", twelve.mid(1)), StoreError);
    EXPECT_EQ(havi.havi("202401", "1", counters), 0);
}

TEST_F(Monthly, MonthsAndRowsFlaggedAsFaulty) {
    MonthlyRepository havi(db);
    havi.append(Row137("202311", "1"));
    havi.append(Row137("202310", "3"));
    QStringList faulty = Row137("202310", "1");
    faulty[108] = QStringLiteral("1");
    havi.append(faulty);
    // The later month was stored first and 202310 twice, yet the months come back in order and
    // without repeats.
    EXPECT_EQ(havi.qhavih(), (QStringList{"202310", "202311"}));
    EXPECT_EQ(havi.month("202310").size(), 2);
    const QList<Row> flagged = havi.havifloppy("202310");
    ASSERT_EQ(flagged.size(), 1);
    EXPECT_EQ(flagged[0].value("FOGL_JELL").toString(), "1");
    EXPECT_TRUE(havi.havifloppy("202311").isEmpty());
    EXPECT_EQ(havi.qhavistat().size(), 3);
}
