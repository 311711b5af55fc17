/*
 * Checks a Jet database reader against fixture files: what it refuses and with which message,
 * which tables and columns it lists, and whether it reads rows exactly. Tests share cached handles
 * from database(), or open their own where the file, the password or the environment has to
 * differ. Expected values are kept as compact text, which parseColumns() and parseExportLine()
 * turn into the reader's own types. Rows from both sides then pass through describe(), so that a
 * difference of type fails as surely as a difference of value, and a mismatch prints legibly.
 * Refusals are checked by expectRefused().
 */
#include "store/jet/JetDatabase.h"

#include "FixtureRows.h"
#include "support/TestData.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jet = dornave::store::jet;
using jet::Column;
using jet::ColumnType;

namespace {

const QString kPassword = QStringLiteral("pelmor");

// Only the password test walks this list; the other tests name their fixtures themselves, so a
// file added here gets no other coverage.
const QStringList kFixtures = {"stat6b.mdb", "stat6b-noversion.mdb", "stat7-legacy.mdb",
                               "torzsek.mdb", "torzsek-bad.mdb"};

// Uses EXPECT rather than ASSERT because ASSERT returns without a value and so works only in void
// functions. After a failed open the result is an empty array.
QByteArray fixtureBytes(const QString& name) {
    QFile file(JetFixture(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// The QFile is destroyed on return, which flushes and closes it, so a caller can open the path at
// once and find the whole content there.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
    return path;
}

// One open database per fixture for the whole run: reading never changes them.
const jet::Database& database(const QString& name) {
    // The handles sit behind unique_ptr in a static map, so a returned reference stays valid while
    // further fixtures are opened. If the constructor throws, the slot stays null and the next
    // call tries again.
    static std::map<QString, std::unique_ptr<jet::Database>> open;
    auto& db = open[name];
    if (!db)
        db = std::make_unique<jet::Database>(JetFixture(name), kPassword);
    return *db;
}

// "ev text(4), negyed byte, …" as the fixtures' README writes a column list.
QList<Column> parseColumns(const QString& spec) {
    // Items are separated by a comma and one blank, name and type by one blank. For "ev text(4)"
    // the type is "text(4)": sliced(5) leaves "4)", chopped(1) leaves "4", and the width becomes
    // 4. Types other than text get width 0. An unknown type fails the test and adds no column.
    QList<Column> columns;
    for (const QString& item : spec.split(QStringLiteral(", "))) {
        const QStringList parts = item.split(' ');
        const QString& type = parts[1];
        if (type.startsWith(QStringLiteral("text(")))
            columns.append({parts[0], ColumnType::Text, type.sliced(5).chopped(1).toInt()});
        else if (type == QStringLiteral("byte"))
            columns.append({parts[0], ColumnType::Byte, 0});
        else if (type == QStringLiteral("short"))
            columns.append({parts[0], ColumnType::Short, 0});
        else if (type == QStringLiteral("integer"))
            columns.append({parts[0], ColumnType::Integer, 0});
        else if (type == QStringLiteral("date"))
            columns.append({parts[0], ColumnType::Date, 0});
        else
            ADD_FAILURE() << "unknown type in spec: " << type.toStdString();
    }
    return columns;
}

// The text names the type along with the value, because rows are compared through it: text "1"
// gives a quoted 1, the number gives int 1, and the two never match. NULL, a null QString and an
// empty string also come out as three different texts.
std::string describe(const QVariant& value) {
    if (!value.isValid())
        return "NULL";
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().isNull() ? "null QString"
                                         : '"' + value.toString().toStdString() + '"';
    case QMetaType::Int:
        return "int " + std::to_string(value.toInt());
    case QMetaType::QDate:
        return "date " + value.toDate().toString(Qt::ISODate).toStdString();
    // Any other type is printed under its type name, so a date with a time of day or a wider
    // integer cannot pass for the QDate or int that was expected.
    default:
        return std::string(value.typeName()) + ' ' + value.toString().toStdString();
    }
}

// No described value is an empty string, so text is empty only before the first cell and the comma
// lands strictly between cells.
std::string describe(const jet::Row& row) {
    std::string text;
    for (const QVariant& value : row)
        text += (text.empty() ? "" : ", ") + describe(value);
    return text;
}

// One string per row lets gtest point at the row that differs.
std::vector<std::string> describe(const QList<jet::Row>& rows) {
    std::vector<std::string> lines;
    for (const jet::Row& row : rows)
        lines.push_back(describe(row));
    return lines;
}

// One line of mdb-export output, typed by the table's columns: a quoted cell is text (a date in
// a date column), a bare empty cell NULL, a bare number an integer.
jet::Row parseExportLine(const QString& line, const QList<Column>& columns) {
    jet::Row row;
    // The position of the next cell. For the nine characters of "2006",1, and three columns it
    // moves to 7, then 9, then 10, giving the text 2006, the integer 1 and NULL.
    qsizetype at = 0;
    for (const Column& column : columns) {
        QString cell;
        bool quoted = false;
        // The bounds check matters when the last cell is NULL: the position then equals the line's
        // length and there is no character to look at. A quoted cell runs to the next quote, so
        // commas inside it do not split it.
        if (at < line.size() && line[at] == '"') {
            const qsizetype end = line.indexOf('"', at + 1);
            cell = line.sliced(at + 1, end - at - 1);
            quoted = true;
            at = end + 1;
        } else {
            // No further comma means the last cell, which runs to the end of the line. An empty
            // cell has length 0 here and becomes NULL below.
            const qsizetype end = line.indexOf(',', at);
            cell = line.sliced(at, (end < 0 ? line.size() : end) - at);
            at += cell.size();
        }
        ++at; // the comma
        if (!quoted)
            row.append(cell.isEmpty() ? QVariant() : QVariant(cell.toInt()));
        else if (column.type == ColumnType::Date)
            row.append(QDate::fromString(cell, Qt::ISODate));
        else
            row.append(cell);
    }
    // The step over the comma is also made after the last cell, where there is none, so a fully
    // used line ends at its length plus one. A smaller value means more cells than columns.
    EXPECT_EQ(at, line.size() + 1) << "cells left over in: " << line.toStdString();
    return row;
}

QStringList columnNames(const QList<Column>& columns) {
    QStringList names;
    for (const Column& column : columns)
        names.append(column.name);
    return names;
}

QStringList tableNames(const jet::Database& db) {
    QStringList names;
    for (const jet::Table& table : db.tables())
        names.append(table.name);
    return names;
}

// Runs the body and requires a jet::Error whose message, what() text and reason all match; what()
// has to carry the message as UTF-8, as toStdString() does. A body that returns normally is a
// failure, and an exception of another type passes through to gtest.
template <typename Body>
void expectRefused(const QString& message, Body body,
                   jet::Error::Reason reason = jet::Error::Reason::Unreadable) {
    try {
        body();
        ADD_FAILURE() << "not refused; expected: " << message.toStdString();
    } catch (const jet::Error& e) {
        EXPECT_EQ(e.message().toStdString(), message.toStdString());
        EXPECT_EQ(std::string(e.what()), message.toStdString());
        EXPECT_EQ(e.reason(), reason) << message.toStdString();
    }
}

} // namespace

// Each wrong password has to give the WrongPassword reason, which sets it apart from the
// Unreadable reason that expectRefused() assumes by default.
TEST(JetDatabase, PasswordMustMatchTheSetting) {
    for (const QString& file : kFixtures) {
        EXPECT_NO_THROW(jet::Database(JetFixture(file), kPassword)) << file.toStdString();
        // compared exactly: no case folding, no trimming, no prefix
        for (const char* other : {"", "Pelmor", "PELMOR", "pelmor ", "pelmo", "pelmorx", "jelszo"})
            expectRefused(
                QStringLiteral("Az adatbázis jelszava nem egyezik a beállított jelszóval!"),
                [&] { jet::Database(JetFixture(file), QString::fromUtf8(other)); },
                jet::Error::Reason::WrongPassword);
    }
}

TEST(JetDatabase, RefusesFilesThatAreNotJet4Databases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first page of a sound file. It serves as the base for the altered headers and, on its
    // own, as the truncated file further down.
    const QByteArray header = fixtureBytes("stat6b.mdb").first(4096);

    QByteArray jet3 = header;
    // Just one byte of the header is changed, so the refusal cannot come from the rest of it.
    jet3[0x14] = 0x00;
    QByteArray ace = header;
    // The new signature has 15 characters and replaces 15 bytes, so everything behind it keeps its
    // offset.
    ace.replace(4, 15, "Standard ACE DB");
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty.mdb", {}},
        {"text.mdb", "ev,negyed,sorszam\n\"2006\",1,2\n"},
        {"half-header.mdb", header.first(2048)},
        {"jet3.mdb", jet3 + QByteArray(4096, '\0')},
        {"ace.accdb", ace + QByteArray(4096, '\0')},
    };
    // The page of zeros behind the jet3 and ace headers makes those files longer than a bare
    // header, unlike truncated.mdb below, which has to be refused with a different message.
    for (const auto& c : cases) {
        const QString path = writeFile(dir, c.name, c.content);
        expectRefused(QStringLiteral("A fájl nem Jet 4.0 (Access 2000) adatbázis: ") +
                          QDir::toNativeSeparators(path),
                      [&] { jet::Database(path, kPassword); });
    }

    // A file that cannot be opened is reported as unreadable, not as a wrong format, so the user
    // is not told that a missing file is of the wrong kind.
    const QString missing = dir.filePath("nincs.mdb");
    expectRefused(QStringLiteral("A fájl nem olvasható: ") + QDir::toNativeSeparators(missing),
                  [&] { jet::Database(missing, kPassword); });

    // A sound header on a file whose pages are gone: libmdb must not be trusted blindly.
    const QString truncated = writeFile(dir, "truncated.mdb", header);
    expectRefused(QStringLiteral("A fájl nem olvasható: ") + QDir::toNativeSeparators(truncated),
                  [&] { jet::Database(truncated, kPassword); });
}

TEST(JetDatabase, RowsLostWithAPageAreRefusedNotSkipped) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray whole = fixtureBytes("stat6b.mdb");
    // the last page holds monthly rows
    const QString path = writeFile(dir, "stat6b.mdb", whole.first(whole.size() - 4096));

    // Opening the shortened file has to succeed. The damage shows only when the rows of havi are
    // read; the other tables must still match those of the whole file.
    const jet::Database db(path, kPassword);
    for (const jet::Table& table : db.tables()) {
        if (table.name == "havi")
            expectRefused(QStringLiteral("A tábla sérült, nem olvasható: havi"),
                          [&] { db.rows("havi"); });
        else
            EXPECT_EQ(describe(db.rows(table.name)),
                      describe(database("stat6b.mdb").rows(table.name)))
                << table.name.toStdString();
    }
}

TEST(JetDatabase, ListsUserTablesInCatalogOrder) {
    // The lists are compared with their order, so a reader that sorted the names would fail.
    const QStringList stat6b = {"verzio",         "korrekcio", "tgyes_korrekcio",
                                "gyed_korrekcio", "tetelek",   "tgyes_tetelek",
                                "gyed_tetelek",   "naplo",     "tgyes_naplo",
                                "gyed_naplo",     "havi"};
    const QStringList torzsek = {"FEOR", "teaor_2007", "tarsul_2007"};
    const struct {
        const char* file;
        QStringList tables;
    } cases[] = {
        {"stat6b.mdb", stat6b},
        {"stat6b-noversion.mdb", stat6b.sliced(1)},
        {"stat7-legacy.mdb",
         {"torzs", "tetelek", "korrekcio", "naplo", "tgyes_tetelek", "tgyes_korrekcio",
          "tgyes_naplo", "gyed_tetelek", "gyed_korrekcio", "gyed_naplo", "FEOR", "havi",
          "teaor_2007", "tarsul_2007"}},
        {"torzsek.mdb", torzsek},
        {"torzsek-bad.mdb", torzsek + QStringList{"tetelek"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableNames(database(c.file)), c.tables) << c.file;
}

// Lookup ignores case but reports the name as stored: asking for feor finds FEOR. For a missing
// table findTable() returns a null pointer and hasTable() false, while table(), rows() and
// forEachRow() throw.
TEST(JetDatabase, FindsTablesWhateverTheCase) {
    const jet::Database& legacy = database("stat7-legacy.mdb");
    // ASSERT stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(legacy.findTable("feor"), nullptr);
    EXPECT_EQ(legacy.findTable("feor")->name, "FEOR");
    EXPECT_EQ(legacy.table("TETELEK").name, "tetelek");
    EXPECT_EQ(legacy.rows("Tarsul_2007").size(), 4);

    // the version table tells a previous-generation file
    EXPECT_TRUE(database("stat6b.mdb").hasTable("VERZIO"));
    EXPECT_FALSE(database("stat6b-noversion.mdb").hasTable("verzio"));
    EXPECT_FALSE(legacy.hasTable("verzio"));

    // The message carries the name that was asked for, and all three throwing calls have to give
    // the same one.
    const QString missing = QStringLiteral("Az adatbázisban nincs verzio nevű tábla!");
    EXPECT_EQ(legacy.findTable("verzio"), nullptr);
    expectRefused(missing, [&] { legacy.table("verzio"); });
    expectRefused(missing, [&] { legacy.rows("verzio"); });
    expectRefused(missing, [&] { legacy.forEachRow("verzio", [](const jet::Row&) {}); });
}

TEST(JetDatabase, ColumnsInPhysicalOrderWithWidthsInCharacters) {
    const QString korrekcio = "ev text(4), negyed text(1), sorszam text(5), k_floppy text(1), "
                              "k_ev text(4), k_nev text(1)";
    // Later tests address cells of this table by position: counting from 0, nev is 4 and feor_kod
    // is 8.
    const QString tetelek =
        "ev text(4), negyed text(1), sorszam integer, taj text(9), nev text(50), nem text(1), "
        "szul_dat date, bizt_jogv_tip text(2), feor_kod text(4), ker_kat text(1), ker_kezd date, "
        "ker_veg date, betegszab short, hatvan short, hetven short, korhazi short, baleseti short, "
        "szamf_ossz integer, akt_passz text(1), tap_jel text(1), gy_taj text(9), gy_szul_dat date, "
        "egyeb_jogv text(1), tap_alap text(9), ell_tip text(1), tp_osszeg integer, floppy text(1), "
        "passz_nap short";
    // The legacy file has the same columns in the same order and adds its own at the end, so the
    // cases below append to this list and to the next one. Here nev is at position 5.
    const QString tgyes =
        "ev text(4), negyed text(1), sorszam integer, statusz text(1), taj text(9), nev text(50), "
        "szul_dat date, bizt_jogv_tip text(2), jogvisz text(1), varhszul date, gyeszul date, "
        "tgysfk date, tgysfv date, ujra text(1), vissza text(1), napalap text(9), jovtip text(1), "
        "osszeg integer, visszossz integer, teljossz integer, floppy text(1)";
    // The column is visszaossz here but visszossz in the list above; names are compared as stored,
    // so the two spellings must not be unified.
    const QString gyed =
        "ev text(4), negyed text(1), sorszam integer, statusz text(1), taj text(9), nev text(50), "
        "nem text(1), szul_dat date, bizt_jogv_tip text(2), jogvisz text(1), gytaj text(9), "
        "gyeszul date, vissza text(1), gyedfk date, gyedfv date, gyes text(1), napalap text(9), "
        "jovtip text(1), osszeg integer, visszaossz integer, teljossz integer, floppy text(1), "
        "napalap2 text(9), napalap3 text(9)";
    // The quarter is a byte in this table but text(1) in the tables above, so code that compares
    // the two has to convert.
    const QString naplo = "ev text(4), negyed byte, sorszam integer, zart byte";
    // The name comes before the code here, while the next two tables have the code first. Reading
    // all three by one fixed position would swap the fields.
    const QString feor = "FEORMEGN text(120), FEOR text(4)";
    const QString teaor = "kod text(4), megnev text(100)";
    const QString tarsul = "kod text(3), megnev text(100)";
    const struct {
        const char* file;
        const char* table;
        QString columns;
    } cases[] = {
        {"stat6b.mdb", "verzio", "ver text(50)"},
        {"stat6b.mdb", "korrekcio", korrekcio},
        {"stat6b.mdb", "gyed_korrekcio", korrekcio},
        {"stat6b.mdb", "tetelek", tetelek},
        {"stat6b.mdb", "tgyes_tetelek", tgyes},
        {"stat6b.mdb", "gyed_tetelek", gyed},
        {"stat6b.mdb", "naplo", naplo},
        {"stat6b-noversion.mdb", "tgyes_tetelek", tgyes},
        {"stat6b-noversion.mdb", "gyed_naplo", naplo},
        {"stat7-legacy.mdb", "torzs",
         "ado text(11), nyilv_szam text(10), ksh_szam text(17), nev text(50), cim text(100), "
         "kif integer"},
        {"stat7-legacy.mdb", "tetelek", tetelek},
        {"stat7-legacy.mdb", "tgyes_korrekcio", korrekcio},
        {"stat7-legacy.mdb", "tgyes_tetelek", tgyes + ", Nem text(1)"},
        {"stat7-legacy.mdb", "gyed_tetelek", gyed + ", EXTRA text(1), IKER text(1), MUNKAVK date"},
        {"stat7-legacy.mdb", "tgyes_naplo", naplo},
        {"stat7-legacy.mdb", "FEOR", feor},
        {"stat7-legacy.mdb", "teaor_2007", teaor},
        {"stat7-legacy.mdb", "tarsul_2007", tarsul},
        {"torzsek.mdb", "FEOR", feor},
        {"torzsek.mdb", "teaor_2007", teaor},
        {"torzsek.mdb", "tarsul_2007", tarsul},
        {"torzsek-bad.mdb", "tetelek", tetelek},
    };
    for (const auto& c : cases)
        EXPECT_EQ(database(c.file).table(c.table).columns, parseColumns(c.columns))
            << c.file << ' ' << c.table;
}

TEST(JetDatabase, MonthlyTableOfEachGeneration) {
    const QList<Column> old = database("stat6b.mdb").table("havi").columns;
    const QList<Column> current = database("stat7-legacy.mdb").table("havi").columns;
    // Both sizes are asserted first because first(109) and sliced(109, 4) need that many columns.
    // The current table has 28 more than the old one.
    ASSERT_EQ(old.size(), 109);
    ASSERT_EQ(current.size(), 137);
    // the old columns are the current ones up to ELL: a copy by position fits
    EXPECT_EQ(current.first(109), old);
    EXPECT_EQ(columnNames(old).first(2), (QStringList{"TARGYHO", "FOGL_JELL"}));
    EXPECT_EQ(old.last().name, "ELL");
    EXPECT_EQ(columnNames(current).sliced(109, 4),
              (QStringList{"KGYAP_NAP", "KGYAP_KE", "KGYAP_AE", "KGYAP_FT"}));
    EXPECT_EQ(current.last().name, "OFD_KFT");
    // Checking the current columns is enough, since the first 109 were found equal to the old ones
    // above.
    for (const Column& column : current)
        EXPECT_EQ(column.type, ColumnType::Text) << column.name.toStdString();
}

TEST(JetDatabase, ReadsEveryListedRowExactly) {
    for (const ExpectedTable& expected : kExpectedTables) {
        SCOPED_TRACE(std::string(expected.file) + ' ' + expected.table);
        const jet::Database& db = database(expected.file);
        const QList<Column>& columns = db.table(expected.table).columns;
        // The first line holds the column names and each later one a row. The text must not end in
        // a line break, or the empty piece after it would be parsed as one more row.
        const QStringList lines = QString::fromUtf8(expected.rows).split('\n');
        EXPECT_EQ(columnNames(columns).join(','), lines.first());
        QList<jet::Row> rows;
        for (const QString& line : lines.sliced(1))
            rows.append(parseExportLine(line, columns));
        EXPECT_EQ(describe(db.rows(expected.table)), describe(rows));
        // The count comes from a separate call, so it is held against the listed rows as well.
        EXPECT_EQ(db.rowCount(expected.table), rows.size());
    }
}

TEST(JetDatabase, ReadsMonthlyRowsOfEveryWidth) {
    const struct {
        // The two stat6b fixtures share one list of expected rows. Rows are 109 cells wide there
        // and 137 in the legacy file.
        const char* file;
        std::vector<ExpectedHaviRow> rows;
    } cases[] = {
        {"stat6b.mdb", {std::begin(kStat6bHavi), std::end(kStat6bHavi)}},
        {"stat6b-noversion.mdb", {std::begin(kStat6bHavi), std::end(kStat6bHavi)}},
        {"stat7-legacy.mdb", {std::begin(kLegacyHavi), std::end(kLegacyHavi)}},
    };
    for (const auto& c : cases) {
        const jet::Database& db = database(c.file);
        const QStringList names = columnNames(db.table("havi").columns);
        QList<jet::Row> expected;
        for (const ExpectedHaviRow& havi : c.rows) {
            // Each cell starts as the text "0", not a number, because the monthly columns are all
            // text. The expected data then needs to name only the counters that differ.
            jet::Row row(names.size(), QStringLiteral("0"));
            row[0] = QString::fromUtf8(havi.targyho);
            row[1] = QString::fromUtf8(havi.foglJell);
            // Pairs look like NAME=value, separated by a comma and a blank. At least one is
            // needed: splitting an empty string still gives one empty item, whose name is not
            // found.
            for (const QString& counter : QString::fromUtf8(havi.counters).split(", ")) {
                const QStringList nameValue = counter.split('=');
                const qsizetype at = names.indexOf(nameValue[0]);
                // An unknown name gives -1, and positions 0 and 1 are the month and FOGL_JELL,
                // already filled in above. Requiring 2 or more catches both kinds of mistake in
                // the expected data.
                ASSERT_GE(at, 2) << c.file << ' ' << nameValue[0].toStdString();
                row[at] = nameValue[1];
            }
            expected.append(row);
        }
        EXPECT_EQ(describe(db.rows("havi")), describe(expected)) << c.file;
    }
}

TEST(JetDatabase, EmptyTextStaysApartFromNull) {
    const struct {
        const char* file;
        int row;
    } cases[] = {{"stat6b.mdb", 10}, {"stat7-legacy.mdb", 10}};
    for (const auto& c : cases) {
        const QList<jet::Row> rows = database(c.file).rows("tetelek");
        const QVariant emptyName = rows[c.row][4];
        // A NULL cell is an invalid QVariant without the QString type, so this check already tells
        // empty text from NULL.
        ASSERT_EQ(emptyName.typeId(), QMetaType::QString) << c.file;
        // a null QString would be bound as NULL by Qt SQL
        EXPECT_FALSE(emptyName.toString().isNull()) << c.file;
        EXPECT_TRUE(emptyName.toString().isEmpty()) << c.file;
        EXPECT_FALSE(rows[c.row][8].isValid()) << c.file; // feor_kod NULL
    }
    // the CSED entry without a name holds NULL
    EXPECT_FALSE(database("stat6b.mdb").rows("tgyes_tetelek")[1][5].isValid());
}

TEST(JetDatabase, TextDoesNotFollowLibmdbCharsetSetting) {
    // libmdb's own text conversion would follow this variable.
    qputenv("MDBICONV", "ISO-8859-2");
    // Opens its own handle, since the cached one may date from before the variable was set. In
    // ISO-8859-2 the letter Ő is the single byte D5, so text converted that way would not read
    // back as UTF-8.
    const jet::Database db(JetFixture("stat7-legacy.mdb"), kPassword);
    // The variable belongs to the whole process, so it is removed before other tests open
    // databases.
    qunsetenv("MDBICONV");
    EXPECT_EQ(db.rows("torzs")[0][3].toString(), "ŐRSÉGI FAFELDOLGOZÓ ÉS BÚTORGYÁRTÓ KFT.");
    EXPECT_EQ(db.rows("tetelek")[6][4].toString(), "FŰZI ŐRS");
}

TEST(JetDatabase, StreamsRowsInStoredOrder) {
    const jet::Database& db = database("torzsek.mdb");
    QList<jet::Row> streamed;
    // The callback gets a reference to the row, so append() stores a copy that outlasts the call.
    db.forEachRow("teaor_2007", [&](const jet::Row& row) { streamed.append(row); });
    EXPECT_EQ(describe(streamed), describe(db.rows("teaor_2007")));
    ASSERT_EQ(streamed.size(), 20);
    EXPECT_EQ(streamed.first()[1].toString(),
              "Gabonaféle (kivéve: rizs), hüvelyes növény, olajos mag termesztése");

    // A failing insert stops the walk; the next walk starts at the first row again.
    int seen = 0;
    EXPECT_THROW(db.forEachRow("teaor_2007",
                               [&](const jet::Row&) {
                                   // Throws while handling the third of 20 rows. The exception has
                                   // to reach the caller as a std::runtime_error, and a count
                                   // still at 3 afterwards shows that no further row was
                                   // delivered.
                                   if (++seen == 3)
                                       throw std::runtime_error("insert failed");
                               }),
                 std::runtime_error);
    EXPECT_EQ(seen, 3);
    // This is the shared handle, so an aborted walk must leave no position behind that later
    // readers would continue from.
    EXPECT_EQ(describe(db.rows("teaor_2007")), describe(streamed));
}
