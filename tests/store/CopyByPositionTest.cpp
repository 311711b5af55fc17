/*
 * Exercises CopyByPosition between the main database and an older one, both real files in the
 * fixture's directory. The connection db comes from StoreTest, while older is filled from an SQL
 * script in SetUp. A test changes one side, copies a table in one direction and reads the result
 * back through Rows. ColumnCountFrom says which table's width gives n, the number of columns
 * copied, so both choices are tried, along with widths that do not fit and a row that the target
 * rejects.
 */
#include "store/CopyByPosition.h"
#include "StoreTestSupport.h"
#include "store/StoreError.h"

#include <QSqlRecord>

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

// Ordering by rowid gives the rows in the order they were stored, so row r of the source can be
// compared with row r of the copy.
QList<QVariantList> Rows(const Database& db, const QString& table) {
    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    QList<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < q.record().count(); ++i)
            row << q.value(i);
        rows << row;
    }
    return rows;
}

// The main database (new structure) and an older one (tests/data/pre-upgrade.sql).
class Copy : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        CreateFromScript(path(QStringLiteral("regi.db")), QStringLiteral("pre-upgrade.sql"));
        older.open(path(QStringLiteral("regi.db")), kPassword);
    }
    // Qt keeps connections by name, so this one needs a name of its own to stay open beside db.
    Database older{Database::kOlderConnection};
};

} // namespace

TEST_F(Copy, CopiesEveryValueExactlyToTheSamePosition) {
    // An empty name and a missing one stay apart; blanks and dates stay as they are.
    older.exec(
        QStringLiteral("INSERT INTO tgyes_tetelek (ev, negyed, sorszam, nev, napalap) VALUES "
                       "('2006', '4', 2, NULL, '  4150.00'), ('2007', '4', 5, '', NULL)"));
    // Three rows: one from the script and the two inserted above.
    EXPECT_EQ(CopyByPosition(older, "tgyes_tetelek", db, "tgyes_tetelek", ColumnCountFrom::Source),
              3);

    const QList<QVariantList> source = Rows(older, "tgyes_tetelek");
    const QList<QVariantList> copied = Rows(db, "tgyes_tetelek");
    ASSERT_EQ(copied.size(), 3);
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(copied[r].size(), 22);
        for (int c = 0; c < 21; ++c) {
            // toString() gives "" for NULL and for an empty text alike, so the null flags have to
            // be compared separately.
            EXPECT_EQ(copied[r][c].isNull(), source[r][c].isNull()) << r << ':' << c;
            EXPECT_EQ(copied[r][c].toString(), source[r][c].toString()) << r << ':' << c;
        }
        EXPECT_TRUE(copied[r][21].isNull()); // Nem: not in the older table
    }
    // Row 0 is the script's, rows 1 and 2 are the inserted ones; nev is at index 5 and napalap at
    // index 15.
    EXPECT_EQ(copied[0][6].toString(), "1986-05-30");
    EXPECT_TRUE(copied[1][5].isNull());
    EXPECT_FALSE(copied[2][5].isNull());
    EXPECT_EQ(copied[2][5].toString(), "");
    EXPECT_EQ(copied[1][15].toString(), "  4150.00");
}

TEST_F(Copy, TakesTheColumnCountFromTheTargetWhenTold) {
    // The main table has one column more; with n from the target the older table gets 21.
    db.exec(QStringLiteral(
        "INSERT INTO tgyes_tetelek (ev, negyed, sorszam, Nem) VALUES ('2023', '1', 1, '2')"));
    // Without the script's row, the copied row is the only one and is found at index 0.
    older.exec(QStringLiteral("DELETE FROM tgyes_tetelek"));
    // n is 21 here, so Nem, the 22nd value of the source row, is not carried over.
    EXPECT_EQ(CopyByPosition(db, "tgyes_tetelek", older, "tgyes_tetelek", ColumnCountFrom::Target),
              1);
    EXPECT_EQ(Rows(older, "tgyes_tetelek")[0].mid(0, 3), (QVariantList{"2023", "1", 1}));
}

TEST_F(Copy, RefusesWhenTheOtherSideHasFewerColumns) {
    // havi of the older structure has 109 columns, the main one 137.
    EXPECT_THROW(CopyByPosition(older, "havi", db, "havi", ColumnCountFrom::Target), StoreError);
    EXPECT_THROW(CopyByPosition(db, "havi", older, "havi", ColumnCountFrom::Source), StoreError);
    EXPECT_THROW(CopyByPosition(older, "nincs", db, "havi", ColumnCountFrom::Source), StoreError);
    EXPECT_THROW(CopyByPosition(db, "havi", db, "havi", ColumnCountFrom::Source), StoreError);
    EXPECT_TRUE(Rows(db, "havi").isEmpty());
    // With n = 109 from the older side the wider table can take the row, so the refusals above
    // came from the arguments and not from the data.
    EXPECT_EQ(CopyByPosition(older, "havi", db, "havi", ColumnCountFrom::Source), 1);
}

TEST_F(Copy, AFailingRowKeepsNoneOfTheRows) {
    older.exec(QStringLiteral("INSERT INTO gyed_tetelek (ev, negyed, sorszam, taj) VALUES "
                              "('2007', '4', 3, '136580269'), ('2007', '4', 4, '1365802690')"));
    // The first inserted row has a nine-digit taj and could be stored; the second has ten digits
    // and breaks the rule. An empty target afterwards therefore means that rows already copied
    // were taken back.
    try {
        CopyByPosition(older, "gyed_tetelek", db, "gyed_tetelek", ColumnCountFrom::Source);
        ADD_FAILURE() << "an over-long TAJ was copied";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.reason(), StoreError::Reason::Refused);
        EXPECT_EQ(e.message(), "Adatbázis hiba: az adatbázis elutasította a változást: egy érték "
                               "nem felel meg a tábla szabályának (gyed_tetelek.taj).");
    }
    EXPECT_TRUE(Rows(db, "gyed_tetelek").isEmpty());
    EXPECT_FALSE(db.inTransaction());
}
