/*
 * Copies prepared older databases into a new one and compares the outcome with listings of what
 * those files hold. ConvertOlderDatabase brings the tables and ConvertOlderMonthlyData the monthly
 * rows; a file of the current generation is taken whole by the first call, monthly rows included.
 * To compare, stored rows and expected rows are both turned into lines of text. Tests of a refused
 * or failed take-over also check that tables hold what they held before, and some look into the
 * backup folder.
 */
#include "store/TakeOver.h"

#include "StoreTestSupport.h"
#include "jet/FixtureRows.h"
#include "store/OlderDatabase.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "support/TestData.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSqlRecord>

#include <optional>
#include <span>
#include <utility>
#include <vector>

using namespace dornave::store;
using namespace dornave::store::testing;
using Outcome = TakeOverResult::Outcome;

namespace {

// The caller owns the opened file. In a call such as ConvertOlderDatabase(db, *Older(...)) the
// temporary lives until the whole statement ends, so the file stays open for the copy.
std::unique_ptr<OlderDatabase> Older(const char* name) {
    return OlderDatabase::Open(JetFixture(name), kPassword);
}

const QStringList kConverted = {"korrekcio", "tgyes_korrekcio", "gyed_korrekcio",
                                "tetelek",   "tgyes_tetelek",   "gyed_tetelek",
                                "naplo",     "tgyes_naplo",     "gyed_naplo"};
// Globals of one file are initialised in the order written, so kConverted has to stand above this
// list. ExpectNothingCopied looks at these tables and no others, so a table missing here would go
// unchecked.
const QStringList kAllTables =
    QStringList{"torzs"} + kConverted + QStringList{"havi", "FEOR", "teaor_2007", "tarsul_2007"};

int Count(const Database& db, const QString& table) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QuoteIdentifier(table))).toInt();
}

// A stored value as the fixtures list it: "…" text, a bare number, an empty cell for NULL.
QString Cell(const QVariant& value) {
    // Null is tested first because a null value can still carry the string type and would then be
    // listed as "", the form of an empty text.
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString)
        return u'"' + value.toString() + u'"';
    return QString::number(value.toLongLong());
}

// The table's rows in stored order, each as one listing line of its first `columns` columns;
// the columns after those must be NULL.
QStringList Listed(const Database& db, const QString& table, int columns) {
    QStringList lines;
    QSqlQuery query =
        db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QuoteIdentifier(table)));
    while (query.next()) {
        QStringList cells;
        for (int i = 0; i < query.record().count(); ++i) {
            // A value in a column beyond the listed ones is reported at once and does not reach
            // the line, so the message has to name the table, column and row itself, the last two
            // counted from 1.
            if (i < columns)
                cells << Cell(query.value(i));
            else
                EXPECT_TRUE(query.value(i).isNull())
                    << table.toStdString() << " column " << i + 1 << " of row " << lines.size() + 1;
        }
        lines << cells.join(u',');
    }
    return lines;
}

// Every row of the table is the listed one, value for value (NULL and "" apart, dates as ISO
// text); columns the listing lacks are NULL.
void ExpectRows(const Database& db, const QString& table, const char* listing) {
    SCOPED_TRACE(table.toStdString());
    // The first line is the header and the rest are rows. The listing must not end in a line
    // break, as split would add an empty last line that counts as one more expected row.
    const QStringList lines = QString::fromUtf8(listing).split(u'\n');
    const QStringList header = lines.first().split(u',');
    const QStringList columns = db.columnsOf(table);
    ASSERT_GE(columns.size(), header.size());
    for (qsizetype i = 0; i < header.size(); ++i)
        EXPECT_EQ(columns[i].toLower(), header[i].toLower());
    EXPECT_EQ(Listed(db, table, int(header.size())), lines.sliced(1));
}

// The monthly rows: the key, the listed counters, "0" everywhere else up to `columns`, NULL after.
void ExpectMonthlyRows(const Database& db, std::span<const ExpectedHaviRow> expected, int columns) {
    const QStringList names = db.columnsOf("havi");
    QStringList lines;
    for (const ExpectedHaviRow& row : expected) {
        QMap<QString, QString> values;
        // Counters come as one text: "A=3, B=1" is cut at the comma and space, then each part at
        // its first "=", giving 3 for A and 1 for B.
        for (const QString& pair : QString::fromLatin1(row.counters).split(QStringLiteral(", ")))
            values.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QStringList cells = {u'"' + QLatin1String(row.targyho) + u'"',
                             u'"' + QLatin1String(row.foglJell) + u'"'};
        // Cells 0 and 1 are the key, so the counters start at 2. With 109 columns that makes 107
        // counters, and one without an entry is expected as the text "0". The lookup is
        // case-sensitive, so a counter must be spelled as in the table.
        for (int i = 2; i < columns; ++i)
            cells << u'"' + values.value(names[i], QStringLiteral("0")) + u'"';
        lines << cells.join(u',');
    }
    EXPECT_EQ(Listed(db, "havi", columns), lines);
}

QStringList Backups(const QString& dbPath) {
    // A folder that does not exist gives an empty list, so this also works before the first
    // backup.
    return QDir(QFileInfo(dbPath).absolutePath() + QStringLiteral("/mentes"))
        .entryList(QDir::Files, QDir::Name);
}

class TakeOver : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        emptyReferenceTables();
    }
    // Without the reference data of a new database, so that every row counted was copied.
    void emptyReferenceTables() {
        for (const char* table : {"FEOR", "teaor_2007", "tarsul_2007"})
            db.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }

    // The take-over must leave the database as it was: no row in any table.
    void ExpectNothingCopied(const QStringList& except = {}) {
        for (const QString& table : kAllTables) {
            if (!except.contains(table)) {
                EXPECT_EQ(Count(db, table), 0) << table.toStdString();
            }
        }
    }
};

} // namespace

TEST_F(TakeOver, RecognisesEachKindOfFile) {
    EXPECT_EQ(KindOf(*Older("stat6b.mdb")), OlderKind::PreviousGeneration);
    EXPECT_EQ(KindOf(*Older("stat6b-noversion.mdb")), OlderKind::Unknown);
    EXPECT_EQ(KindOf(*Older("stat7-legacy.mdb")), OlderKind::CurrentGeneration);
    EXPECT_EQ(KindOf(*Older("torzsek.mdb")), OlderKind::Unknown);
}

TEST_F(TakeOver, PreviousGenerationCopiesItsTablesRowForRowWithProgress) {
    std::vector<std::pair<int, int>> steps;
    const TakeOverResult result = ConvertOlderDatabase(
        db, *Older("stat6b.mdb"), [&](int done, int total) { steps.emplace_back(done, total); });

    EXPECT_EQ(result.outcome, Outcome::Copied);
    EXPECT_TRUE(result.copied());
    EXPECT_EQ(result.message(), QString());
    EXPECT_EQ(result.rows, 48);
    ExpectRows(db, "korrekcio", kStat6bKorrekcio);
    ExpectRows(db, "tgyes_korrekcio", kStat6bTgyesKorrekcio);
    ExpectRows(db, "gyed_korrekcio", kStat6bGyedKorrekcio);
    ExpectRows(db, "tetelek", kStat6bTetelek);
    ExpectRows(db, "tgyes_tetelek", kStat6bTgyesTetelek); // Nem stays NULL
    ExpectRows(db, "gyed_tetelek", kStat6bGyedTetelek);   // EXTRA, IKER, MUNKAVK stay NULL
    ExpectRows(db, "naplo", kStat6bNaplo);
    ExpectRows(db, "tgyes_naplo", kStat6bTgyesNaplo);
    ExpectRows(db, "gyed_naplo", kStat6bGyedNaplo);
    // neither the master data nor the monthly rows come with it
    EXPECT_EQ(Count(db, "torzs"), 0);
    EXPECT_EQ(Count(db, "havi"), 0);

    // One call with 0 comes before the first row and one follows each row, so 48 rows make 49
    // steps, from (0, 48) to (48, 48). The size has to be right before the loop indexes into the
    // list.
    ASSERT_EQ(steps.size(), 49u);
    for (int i = 0; i <= 48; ++i)
        EXPECT_EQ(steps[size_t(i)], std::make_pair(i, 48));
}

TEST_F(TakeOver, KeepsEmptyTextApartFromNullAndStoresDatesAsIsoText) {
    ConvertOlderDatabase(db, *Older("stat6b.mdb"));
    // A NULL and an empty text both turn into an empty QString, so the value alone cannot tell
    // them apart; typeof in front gives "null|" for one and "text|" for the other.
    const auto typeAndValue = [&](const QString& sql) {
        QSqlQuery q = db.exec(sql);
        EXPECT_TRUE(q.next()) << sql.toStdString();
        return q.value(0).toString() + u'|' + q.value(1).toString();
    };
    EXPECT_EQ(typeAndValue("SELECT typeof(nev), nev FROM tetelek WHERE ev='2007' AND sorszam=5"),
              "text|");
    EXPECT_EQ(typeAndValue("SELECT typeof(nev), nev FROM tgyes_tetelek "
                           "WHERE ev='2006' AND sorszam=2"),
              "null|");
    EXPECT_EQ(typeAndValue("SELECT typeof(passz_nap), nev FROM tetelek "
                           "WHERE ev='2006' AND sorszam=1"),
              "null|Nagy Éva");
    EXPECT_EQ(typeAndValue("SELECT typeof(szul_dat), szul_dat FROM tetelek "
                           "WHERE ev='2006' AND sorszam=4"),
              "text|1958-01-01");
    EXPECT_EQ(typeAndValue("SELECT typeof(sorszam), nev FROM tetelek "
                           "WHERE ev='2006' AND sorszam=4"),
              "integer|SZŰCS ŐRS");
    EXPECT_EQ(typeAndValue("SELECT typeof(sorszam), sorszam FROM korrekcio"), "text|2");
}

TEST_F(TakeOver, BacksTheDatabaseUpBeforeCopying) {
    ConvertOlderDatabase(db, *Older("stat6b.mdb"));
    const QStringList backups = Backups(path());
    ASSERT_EQ(backups.size(), 1);
    EXPECT_TRUE(backups.first().endsWith("_atvetel.db")) << backups.first().toStdString();
    Database copy("backup-check");
    copy.open(QFileInfo(path()).absolutePath() + "/mentes/" + backups.first(), kPassword);
    EXPECT_EQ(Count(copy, "tetelek"), 0); // the state before the take-over
}

TEST_F(TakeOver, FileWithoutVersionTableIsRefusedButItsMonthlyRowsStillCome) {
    bool progressed = false;
    const TakeOverResult result = ConvertOlderDatabase(db, *Older("stat6b-noversion.mdb"),
                                                       [&](int, int) { progressed = true; });
    EXPECT_EQ(result.outcome, Outcome::WrongVersion);
    EXPECT_FALSE(result.copied());
    EXPECT_EQ(result.message(), "Az adatbázis verziója nem megfelelő!");
    EXPECT_FALSE(progressed); // no conversion window
    ExpectNothingCopied();
    EXPECT_TRUE(Backups(path()).isEmpty());

    // The monthly rows do not depend on the version table: the same file that was just refused
    // gives 6 of them.
    EXPECT_EQ(ConvertOlderMonthlyData(db, *Older("stat6b-noversion.mdb")), 6);
    ExpectMonthlyRows(db, kStat6bHavi, 109); // the 28 later columns stay NULL
}

TEST_F(TakeOver, MonthlyRowsOfEitherGenerationLandExactly) {
    EXPECT_EQ(ConvertOlderMonthlyData(db, *Older("stat6b.mdb")), 6);
    ExpectMonthlyRows(db, kStat6bHavi, 109);
    ExpectNothingCopied({"havi"});
    EXPECT_EQ(Backups(path()).size(), 1);

    // once there are monthly rows, nothing more is taken
    EXPECT_EQ(ConvertOlderMonthlyData(db, *Older("stat7-legacy.mdb")), 0);
    EXPECT_EQ(Count(db, "havi"), 6);

    // With the table emptied, a second file can be taken. This one fills the full 137 columns,
    // where the first stopped at 109.
    db.exec("DELETE FROM havi");
    EXPECT_EQ(ConvertOlderMonthlyData(db, *Older("stat7-legacy.mdb")), 6);
    ExpectMonthlyRows(db, kLegacyHavi, 137);
}

TEST_F(TakeOver, CurrentGenerationIsTakenOverWhole) {
    const TakeOverResult result = ConvertOlderDatabase(db, *Older("stat7-legacy.mdb"));
    EXPECT_EQ(result.outcome, Outcome::CopiedWhole);
    EXPECT_TRUE(result.copied());
    // One term for each of the 14 tables, 74 rows in all; the 0 stands for a table that is empty
    // in the file.
    EXPECT_EQ(result.rows, 1 + 12 + 1 + 8 + 5 + 1 + 8 + 5 + 0 + 8 + 10 + 6 + 5 + 4);
    ExpectRows(db, "torzs", kLegacyTorzs);
    ExpectRows(db, "tetelek", kLegacyTetelek);
    ExpectRows(db, "korrekcio", kLegacyKorrekcio);
    ExpectRows(db, "naplo", kLegacyNaplo);
    ExpectRows(db, "tgyes_tetelek", kLegacyTgyesTetelek);
    ExpectRows(db, "tgyes_korrekcio", kLegacyTgyesKorrekcio);
    ExpectRows(db, "tgyes_naplo", kLegacyTgyesNaplo);
    ExpectRows(db, "gyed_tetelek", kLegacyGyedTetelek);
    ExpectRows(db, "gyed_korrekcio", kLegacyGyedKorrekcio);
    ExpectRows(db, "gyed_naplo", kLegacyGyedNaplo);
    ExpectRows(db, "FEOR", kLegacyFeor);
    ExpectRows(db, "teaor_2007", kLegacyTeaor2007);
    ExpectRows(db, "tarsul_2007", kLegacyTarsul2007);
    ExpectMonthlyRows(db, kLegacyHavi, 137);
    EXPECT_EQ(Backups(path()).size(), 1);
}

TEST_F(TakeOver, WholeTakeOverRefusesADatabaseThatHoldsData) {
    // This row stands in a reference table and does not count as data, so filledTables names torzs
    // alone. The refusal must still leave it in place.
    db.exec("INSERT INTO FEOR (FEORMEGN, FEOR) VALUES ('Ápoló', '3311')"); // reference data
    db.exec("INSERT INTO torzs (ado, kif) VALUES ('15735667218', 1)");
    bool progressed = false;
    const TakeOverResult result =
        ConvertOlderDatabase(db, *Older("stat7-legacy.mdb"), [&](int, int) { progressed = true; });
    EXPECT_EQ(result.outcome, Outcome::TargetNotEmpty);
    EXPECT_EQ(result.filledTables, (QStringList{"torzs"}));
    EXPECT_EQ(result.message(),
              "A program adatbázisa nem üres, a teljes adatátvétel csak üres adatbázisba "
              "lehetséges! Adatot tartalmazó táblák: torzs");
    EXPECT_FALSE(progressed);
    ExpectNothingCopied({"torzs", "FEOR"});
    EXPECT_EQ(Count(db, "FEOR"), 1);
    EXPECT_TRUE(Backups(path()).isEmpty());
}

TEST_F(TakeOver, WholeTakeOverReplacesTheReferenceDataOfANewDatabase) {
    // The fixture's own database has had its reference tables emptied, so a second one is created
    // with them filled.
    Database fresh(QStringLiteral("uj"));
    fresh.create(path("uj.db"), kPassword);
    ASSERT_GT(Count(fresh, "FEOR"), 100);
    const TakeOverResult result = ConvertOlderDatabase(fresh, *Older("stat7-legacy.mdb"));
    EXPECT_EQ(result.outcome, Outcome::CopiedWhole);
    ExpectRows(fresh, "FEOR", kLegacyFeor);
    ExpectRows(fresh, "teaor_2007", kLegacyTeaor2007);
    ExpectRows(fresh, "tarsul_2007", kLegacyTarsul2007);
}

TEST_F(TakeOver, AFailureHalfWayKeepsNothing) {
    // Each setup lets the copying get far before an insert fails, so rows already written have to
    // be undone. The tables named in keptRows hold one row planted beforehand, which must stay.
    const struct {
        const char* file;
        bool monthly;
        QStringList setup; // makes one of the last inserts fail
        QStringList keptRows;
    } cases[] = {
        // a duplicate key in the last table copied
        {"stat6b.mdb",
         false,
         {"CREATE UNIQUE INDEX naplo_kulcs ON gyed_naplo (ev, negyed)",
          "INSERT INTO gyed_naplo (ev, negyed, sorszam, zart) VALUES ('2007', 4, 0, 0)"},
         {"gyed_naplo"}},
        {"stat7-legacy.mdb",
         false,
         {"CREATE TRIGGER hiba BEFORE INSERT ON tarsul_2007 WHEN NEW.kod = '321' "
          "BEGIN SELECT RAISE(ABORT, 'teszt hiba'); END"},
         {}},
        {"stat6b.mdb",
         true,
         {"CREATE TRIGGER hiba BEFORE INSERT ON havi WHEN NEW.TARGYHO = '200802' "
          "BEGIN SELECT RAISE(ABORT, 'teszt hiba'); END"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case starts from a new file, so the index or trigger of the one before is gone with
        // it. The database is closed before its file is removed and created again.
        db.close();
        QFile::remove(path());
        db.create(path(), kPassword);
        emptyReferenceTables();
        for (const QString& sql : c.setup)
            db.exec(sql);
        const auto older = Older(c.file);
        try {
            if (c.monthly)
                ConvertOlderMonthlyData(db, *older);
            else
                ConvertOlderDatabase(db, *older);
            ADD_FAILURE() << "the take-over did not fail";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.reason(), StoreError::Reason::Engine);
            EXPECT_TRUE(e.message().startsWith("Adatbázis hiba: ")) << e.message().toStdString();
        }
        // The counts below are read on the same connection, so this check comes first: with the
        // transaction still open they would describe an unfinished state.
        EXPECT_FALSE(db.inTransaction());
        ExpectNothingCopied(c.keptRows);
        for (const QString& table : c.keptRows)
            EXPECT_EQ(Count(db, table), 1);
    }
}

TEST_F(TakeOver, AFileWithAnotherPasswordOrNoDatabaseIsRefused) {
    // Returns the reason and message as copies, as the exception is gone after the catch; an empty
    // result means that the file was opened. That is why each result is asserted before it is
    // read.
    const auto reasonOf = [](const QString& file, const QString& password) {
        try {
            OlderDatabase::Open(file, password);
        } catch (const StoreError& e) {
            return std::make_optional(std::make_pair(e.reason(), e.message()));
        }
        return std::optional<std::pair<StoreError::Reason, QString>>();
    };
    const auto wrong = reasonOf(JetFixture("stat6b.mdb"), "titok");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->first, StoreError::Reason::WrongPassword);
    EXPECT_EQ(wrong->second, "Az adatbázis jelszava nem egyezik a beállított jelszóval!");

    // the system's own form is held to the same password setting
    db.close();
    const auto wrongSqlite = reasonOf(path(), "titok");
    ASSERT_TRUE(wrongSqlite);
    EXPECT_EQ(wrongSqlite->first, StoreError::Reason::WrongPassword);

    // The name is that of a valid fixture but the content is plain text, so the refusal must come
    // from the content.
    QFile text(dir.filePath("stat6b.mdb"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("ev,negyed,sorszam\n");
    text.close();
    const auto notJet = reasonOf(text.fileName(), kPassword);
    ASSERT_TRUE(notJet);
    EXPECT_EQ(notJet->first, StoreError::Reason::NotADatabase);

    const auto missing = reasonOf(dir.filePath("nincs.mdb"), kPassword);
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->first, StoreError::Reason::Missing);
}

TEST_F(TakeOver, OlderDatabaseInTheSystemsOwnFormIsReadOnlyOnItsOwnConnection) {
    ConvertOlderDatabase(db, *Older("stat6b.mdb"));
    ConvertOlderMonthlyData(db, *Older("stat6b.mdb"));
    db.close();
    const QString olderPath = path();
    // Taken before the file is opened as a source, so that the comparison at the end shows whether
    // reading changed it.
    const QDateTime modified = QFileInfo(olderPath).lastModified();

    Database target;
    target.create(path("uj.db"), kPassword);
    {
        // The inner block bounds the life of `older`: its connection exists while the object does
        // and must be gone after the closing brace.
        const auto older = OlderDatabase::Open(olderPath, kPassword);
        EXPECT_TRUE(QSqlDatabase::contains(Database::kOlderConnection));
        // its empty verzio table marks it as data of an earlier installation
        EXPECT_EQ(KindOf(*older), OlderKind::PreviousGeneration);
        EXPECT_EQ(ConvertOlderDatabase(target, *older).rows, 48);
        EXPECT_EQ(ConvertOlderMonthlyData(target, *older), 6);
        // Writes past OlderDatabase, straight on its connection, to show that the connection
        // itself refuses changes.
        QSqlQuery write(QSqlDatabase::database(Database::kOlderConnection));
        EXPECT_FALSE(write.exec("DELETE FROM tetelek"));
    }
    EXPECT_FALSE(QSqlDatabase::contains(Database::kOlderConnection));
    EXPECT_EQ(QFileInfo(olderPath).lastModified(), modified);
    ExpectRows(target, "tetelek", kStat6bTetelek);
    ExpectMonthlyRows(target, kStat6bHavi, 109);
}

TEST_F(TakeOver, RefusesTheMainDatabaseAsItsOwnSource) {
    // The file that `db` has open is opened once more as an older database, so source and target
    // are the same. The refusal is an exception here, not an Outcome, and comes before a backup is
    // made.
    const auto itself = OlderDatabase::Open(path(), kPassword);
    EXPECT_THROW(ConvertOlderDatabase(db, *itself), StoreError);
    EXPECT_THROW(ConvertOlderMonthlyData(db, *itself), StoreError);
    EXPECT_TRUE(Backups(path()).isEmpty());
}
