#include "store/Schema.h"
#include "ExpectedSchema.h"
#include "StoreTestSupport.h"
#include "store/StoreError.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>

using namespace dornave::store;
using namespace dornave::store::testing;

namespace {

QStringList Names(Database& db, const QString& type) {
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? ORDER BY name"), {type});
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

void InsertOne(Database& db, const QString& table, const QString& column, const QVariant& value) {
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                .arg(QuoteIdentifier(table), QuoteIdentifier(column)),
            {value});
}

} // namespace

using Schema = StoreTest;

TEST_F(Schema, HoldsExactlyTheTablesAndStoredQueriesOfTheDataStore) {
    QStringList tables{QStringLiteral("jelszo")};
    for (const ExpectedTable& t : ExpectedTables())
        tables << t.name;
    tables.sort();
    EXPECT_EQ(Names(db, QStringLiteral("table")), tables);
    EXPECT_EQ(Names(db, QStringLiteral("view")),
              (QStringList{"gyed_lek", "havi_stat", "korrekcios", "tgyes_lek"}));
}

TEST_F(Schema, EveryTableHasItsColumnsInOrderWithTheirTypesAndWidths) {
    for (const ExpectedTable& table : ExpectedTables()) {
        SCOPED_TRACE(table.name.toStdString());
        QStringList expected, actual;
        for (const ExpectedColumn& c : table.columns)
            expected << c.name + QLatin1Char(' ') + c.type;
        QSqlQuery q =
            db.exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table.name});
        while (q.next())
            actual << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(Expected(QStringLiteral("havi")).columns.size(), 137);
}

TEST_F(Schema, TextColumnsRefuseOneCharacterMoreThanTheirWidth) {
    for (const ExpectedTable& table : ExpectedTables())
        for (const ExpectedColumn& c : table.columns) {
            if (c.width == 0)
                continue;
            SCOPED_TRACE((table.name + QLatin1Char('.') + c.name).toStdString());
            // Widths count characters, not bytes: accented letters take two bytes each.
            EXPECT_NO_THROW(InsertOne(db, table.name, c.name, QString(c.width, QChar(0x0150))));
            EXPECT_THROW(InsertOne(db, table.name, c.name, QString(c.width + 1, QLatin1Char('1'))),
                         StoreError);
        }
}

TEST_F(Schema, NumberColumnsKeepTheirRangeAndRefuseText) {
    struct Case {
        ExpectedColumn::Range range;
        qint64 lowest, highest;
    };
    const Case cases[] = {{ExpectedColumn::Int32, -2147483648LL, 2147483647LL},
                          {ExpectedColumn::Int16, -32768, 32767},
                          {ExpectedColumn::Uint8, 0, 255}};
    for (const ExpectedTable& table : ExpectedTables())
        for (const ExpectedColumn& c : table.columns)
            for (const Case& k : cases) {
                if (c.range != k.range)
                    continue;
                SCOPED_TRACE((table.name + QLatin1Char('.') + c.name).toStdString());
                EXPECT_NO_THROW(InsertOne(db, table.name, c.name, k.lowest));
                EXPECT_NO_THROW(InsertOne(db, table.name, c.name, k.highest));
                EXPECT_NO_THROW(InsertOne(db, table.name, c.name, QStringLiteral("12")));
                EXPECT_THROW(InsertOne(db, table.name, c.name, k.lowest - 1), StoreError);
                EXPECT_THROW(InsertOne(db, table.name, c.name, k.highest + 1), StoreError);
                EXPECT_THROW(InsertOne(db, table.name, c.name, QStringLiteral("")), StoreError);
                EXPECT_THROW(InsertOne(db, table.name, c.name, 1.5), StoreError);
            }
}

TEST_F(Schema, DateColumnsHoldIsoDatesOnly) {
    const QString t = QStringLiteral("tetelek"), c = QStringLiteral("szul_dat");
    EXPECT_NO_THROW(InsertOne(db, t, c, QStringLiteral("1980-01-01")));
    EXPECT_NO_THROW(InsertOne(db, t, c, QDate(2023, 6, 30)));
    EXPECT_NO_THROW(InsertOne(db, t, c, QVariant()));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM tetelek WHERE szul_dat = "
                                       "'2023-06-30'"))
                  .toInt(),
              1);
    for (const QVariant& bad :
         {QVariant(QStringLiteral("1980.01.01")), QVariant(QStringLiteral("")),
          QVariant(QDateTime(QDate(2023, 6, 30), QTime(0, 0))), QVariant(19800101)})
        EXPECT_THROW(InsertOne(db, t, c, bad), StoreError) << bad.toString().toStdString();
}
