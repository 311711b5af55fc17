/*
 * Compares a newly created database with the expected structure, first by reading the catalogue
 * and then by trying inserts. The catalogue tests check names, column order and declared types.
 * Most insert tests write a row through InsertOne, which puts the value under test into one column
 * and fills the table's other key columns, so that a refusal points at that value. A refused
 * insert shows up as a StoreError. The unique key test builds its own rows, because it has to
 * write the same key twice.
 */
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

// A value the key column of a test row takes: a fresh one each time, so that rows never share a
// key.
QVariant KeyValue(const ColumnDef& c, int serial) {
    // A byte column takes 0 to 255, so the counter wraps there: serial 300 becomes 44.
    if (c.type != ColumnType::Text)
        return c.type == ColumnType::Byte ? serial % 256 : serial;
    // The key has to fit the column's width: with width 4, serial 12345 keeps "2345" and serial 7
    // is padded to "1117".
    QString digits = QString::number(serial);
    return digits.right(c.width).rightJustified(c.width, QLatin1Char('1'));
}

// One row with `value` in `column` and fresh values in the table's other key columns.
void InsertOne(Database& db, const QString& table, const QString& column, const QVariant& value) {
    static int serial = 0;
    ++serial;
    QStringList names{QuoteIdentifier(column)}, marks{QStringLiteral("?")};
    QVariantList values{value};
    for (const ColumnDef& c : FindTable(table)->columns) {
        // The column under test is skipped, or it would stand twice in the INSERT. Case is ignored
        // because SQLite ignores it in column names too. Columns that are not keys are left out
        // and get their default.
        if (c.content != Content::Key ||
            column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            continue;
        names << QuoteIdentifier(QString::fromLatin1(c.name));
        marks << QStringLiteral("?");
        values << KeyValue(c, serial);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QuoteIdentifier(table), names.join(QLatin1String(", ")),
                     marks.join(QLatin1String(", "))),
            values);
}

} // namespace

using Schema = StoreTest;

TEST_F(Schema, HoldsExactlyTheTablesAndStoredQueriesOfTheDataStore) {
    // The password table is not in ExpectedTables, so it is added by hand.
    QStringList tables{QStringLiteral("jelszo")};
    for (const ExpectedTable& t : ExpectedTables())
        tables << t.name;
    // Both sides sort by character code, which puts FEOR ahead of the lower-case names; a sort
    // that ignores case would break the comparison.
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
    // The loop compares two lists with each other; this pins the length of one of them on its own.
    EXPECT_EQ(Expected(QStringLiteral("havi")).columns.size(), 137);
}

TEST_F(Schema, TextColumnsRefuseOneCharacterMoreThanTheirWidth) {
    for (const ExpectedTable& table : ExpectedTables())
        for (const ExpectedColumn& c : table.columns) {
            if (c.width == 0)
                continue;
            // The filler 0x0150 is Ő, which Windows-1250 contains, so it also passes in columns
            // such as feor_kod that refuse letters outside that set. The longer text is plain
            // digits, leaving its length as the one thing wrong.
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
    // The limits are held as 64-bit numbers so that one step past them, such as -2147483649, does
    // not overflow in the test itself.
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
                // Text that reads as a whole number is accepted; an empty text and 1.5 do not read
                // as one and are refused.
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
    // Shows that a bound QDate is stored as the same ISO text as a typed date, so a text
    // comparison finds it.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM tetelek WHERE szul_dat = "
                                       "'2023-06-30'"))
                  .toInt(),
              1);
    // NULL passes above but an empty text does not: a missing date has one form.
    for (const QVariant& bad :
         {QVariant(QStringLiteral("1980.01.01")), QVariant(QStringLiteral("")),
          QVariant(QDateTime(QDate(2023, 6, 30), QTime(0, 0))), QVariant(19800101)})
        EXPECT_THROW(InsertOne(db, t, c, bad), StoreError) << bad.toString().toStdString();
}

TEST_F(Schema, RefusesWhatTheProgramNeverWrites) {
    const QString nul = QStringLiteral("Kovács") + QChar(0) + QStringLiteral("Éva");
    // Each value is a QVariant so that its kind reaches the column: a QByteArray is bound as
    // binary data and a default QVariant as NULL. A date needs more than the right shape:
    // 2022-02-30 is refused, while the leap day 2024-02-29 is stored.
    const struct {
        const char* table;
        const char* column;
        QVariant value;
        bool stored;
    } cases[] = {
        {"tetelek", "ker_kezd", QStringLiteral("2022-13-45"), false},
        {"tetelek", "ker_kezd", QStringLiteral("2022-02-30"), false},
        {"tetelek", "ker_kezd", QStringLiteral("2024-02-29"), true},
        {"tetelek", "ker_kezd", QByteArray("2022-01-05"), false}, // binary
        {"tetelek", "taj", QByteArray("123456788"), false},
        {"tetelek", "nev", QStringLiteral("Kovács\nÉva"), false},
        {"tetelek", "nev", QStringLiteral("Kovács\tÉva"), false},
        {"tetelek", "nev", nul, false},
        {"tetelek", "nev", QStringLiteral("Popescu Ștefan"), true}, // free text, not sent
        {"tetelek", "taj", QStringLiteral("12345678\x01"), false},
        {"tetelek", "tap_alap", QStringLiteral("  1425.00"), true},
        {"tetelek", "feor_kod", QStringLiteral("Ő12"), true},   // Windows-1250
        {"tetelek", "feor_kod", QStringLiteral("ș123"), false}, // not Windows-1250
        {"gyed_tetelek", "napalap", QStringLiteral("4166,67€"), true},
        {"havi", "GYAP_FT", QStringLiteral("１２"), false},
        {"torzs", "cim", QStringLiteral("Fő utca 1.\r\n"), false},
        {"korrekcio", "k_ev", QStringLiteral(""), false}, // keys are never empty
        {"naplo", "ev", QStringLiteral("    "), false},
        {"naplo", "ev", QVariant(), false},
        {"tetelek", "sorszam", QVariant(), false},
        {"FEOR", "FEOR", QStringLiteral(""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + '.' + c.column + ' ' +
                     c.value.toString().toStdString());
        if (c.stored)
            EXPECT_NO_THROW(InsertOne(db, c.table, c.column, c.value));
        else
            EXPECT_THROW(InsertOne(db, c.table, c.column, c.value), StoreError);
    }
}

TEST_F(Schema, ANewDatabaseHasTheUniqueKeysOfThePeriodLogsAndCaseTables) {
    for (const UniqueKey& key : UniqueKeys()) {
        SCOPED_TRACE(key.table);
        QStringList names;
        QVariantList values;
        for (const char* c : key.columns) {
            names << QString::fromLatin1(c);
            values << (QLatin1String(c) == QLatin1String("ev") ? QVariant("2024") : QVariant(1));
        }
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(key.table, names.join(", "), QStringList(names.size(), "?").join(", "));
        // The first insert has to pass, or the error of the second would say nothing about the
        // key.
        EXPECT_NO_THROW(db.exec(insert, values));
        EXPECT_THROW(db.exec(insert, values), StoreError);
    }
}
