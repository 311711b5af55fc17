/*
 * Copies an older database file into the current one. KindOf() recognises the file by its tables
 * and columns, and that decides which tables are taken and whether the target must be empty. Both
 * entry points first refuse the program's own file, then leave the work to CopyTables(), which
 * counts the rows, makes the backup and copies inside one transaction.
 */
#include "store/TakeOver.h"

#include "store/Backup.h"
#include "store/CopyByPosition.h"
#include "store/Database.h"
#include "store/OlderDatabase.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QFileInfo>

namespace dornave::store {

namespace {

const QString kVersionTable = QStringLiteral("verzio");
const QString kMonthlyTable = QStringLiteral("havi");

// The order the previous generation's data is copied in.
const QStringList kConvertedTables = {
    QStringLiteral("korrekcio"),      QStringLiteral("tgyes_korrekcio"),
    QStringLiteral("gyed_korrekcio"), QStringLiteral("tetelek"),
    QStringLiteral("tgyes_tetelek"),  QStringLiteral("gyed_tetelek"),
    QStringLiteral("naplo"),          QStringLiteral("tgyes_naplo"),
    QStringLiteral("gyed_naplo")};

// A new database comes with these filled; a whole take-over replaces them with the older file's.
const QStringList kReferenceTables = {QStringLiteral("FEOR"), QStringLiteral("teaor_2007"),
                                      QStringLiteral("tarsul_2007")};

// A whole take-over: the master data first, then the same order, then the rest.
QStringList WholeTables() {
    // KindOf() also uses this list as the tables a current-generation file must have, so a change
    // here alters both what is recognised and what is copied.
    QStringList tables = QStringList{QStringLiteral("torzs")} + kConvertedTables;
    tables << kMonthlyTable << kReferenceTables;
    return tables;
}

// Order counts as well as names, because rows are copied by position: (a, b) against (b, a) would
// put each value in the other's column.
bool SameColumns(const QStringList& a, const QStringList& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

void RefuseOwnDatabase(const Database& db, const OlderDatabase& older) {
    // Canonical paths resolve links and relative parts, so the same file reached by another route
    // is still recognised. They are empty for a file that does not exist.
    if (QFileInfo(older.path()).canonicalFilePath() == QFileInfo(db.path()).canonicalFilePath())
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("A kiválasztott fájl a program saját adatbázisa, "
                                        "önmagába nem vehető át: %1")
                             .arg(older.path()));
}

// Backs the database up and copies the tables in order, in one transaction.
int CopyTables(Database& db, const OlderDatabase& older, const QStringList& tables,
               ColumnCountFrom n, const QString& backupReason, const TakeOverProgress& progress) {
    // Counted up front so that progress has a fixed total from its first call.
    int total = 0;
    for (const QString& table : tables)
        total += older.rowCount(table);
    int done = 0;
    // Counts the rows as they pass; the final count is also the function's result.
    const std::function<void()> counted = [&] {
        ++done;
        if (progress)
            progress(done, total);
    };
    if (progress)
        progress(0, total);
    // The backup comes before the transaction, so it holds the state before the first change, and
    // a failing backup stops the copy before it starts.
    MakeBackup(db, backupReason);
    Transaction transaction(db);
    for (const QString& table : tables) {
        // Emptied in the same transaction as the refill, so the old reference rows are not lost if
        // a later table fails. This happens just in a whole take-over, as the other table lists
        // name no reference table.
        if (kReferenceTables.contains(table))
            db.exec(QStringLiteral("DELETE FROM %1").arg(QuoteIdentifier(table)));
        const std::unique_ptr<RowSource> rows = older.rows(table);
        CountedRows countedRows(*rows, counted);
        CopyByPosition(countedRows, db, table, n);
    }
    transaction.commit();
    return done;
}

QStringList FilledTables(const Database& db, const QStringList& tables) {
    QStringList filled;
    // EXISTS stops at the first row, so a large table costs no full count.
    for (const QString& table : tables)
        if (db.scalar(
                  QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(QuoteIdentifier(table)))
                .toBool())
            filled << table;
    return filled;
}

} // namespace

QString TakeOverResult::message() const {
    switch (outcome) {
    case Outcome::Copied:
    case Outcome::CopiedWhole:
        break;
    case Outcome::WrongVersion:
        return kWrongVersion;
    case Outcome::TargetNotEmpty:
        return QStringLiteral("A program adatbázisa nem üres, a teljes adatátvétel csak üres "
                              "adatbázisba lehetséges! Adatot tartalmazó táblák: %1")
            .arg(filledTables.join(QLatin1String(", ")));
    }
    return {};
}

OlderKind KindOf(const OlderDatabase& older) {
    // Tested first: a file with this table is the previous generation whatever else it holds.
    if (older.hasTable(kVersionTable))
        return OlderKind::PreviousGeneration;
    // One missing or differing table is enough for Unknown. A table added to the list also needs a
    // schema definition, since its column names are compared here.
    for (const QString& table : WholeTables()) {
        if (!older.hasTable(table) ||
            !SameColumns(older.columnsOf(table), ColumnNames(*FindTable(table))))
            return OlderKind::Unknown;
    }
    return OlderKind::CurrentGeneration;
}

TakeOverResult ConvertOlderDatabase(Database& db, const OlderDatabase& older,
                                    const TakeOverProgress& progress) {
    RefuseOwnDatabase(db, older);
    TakeOverResult result;
    // Two of the kinds return inside the switch; the current generation alone goes on to the
    // emptiness check below.
    switch (KindOf(older)) {
    case OlderKind::Unknown:
        result.outcome = TakeOverResult::Outcome::WrongVersion;
        return result;
    case OlderKind::PreviousGeneration:
        result.outcome = TakeOverResult::Outcome::Copied;
        // This path does not check that the target is empty; TakeOverRun looks at the incapacity
        // period log before it calls.
        result.rows = CopyTables(db, older, kConvertedTables, ColumnCountFrom::Source,
                                 QStringLiteral("atvetel"), progress);
        return result;
    case OlderKind::CurrentGeneration:
        break;
    }
    const QStringList tables = WholeTables();
    QStringList work = tables;
    // A new database already has its reference tables filled, so counting them would refuse every
    // whole take-over. Of the 14 tables, 11 are left to check.
    for (const QString& table : kReferenceTables)
        work.removeAll(table);
    result.filledTables = FilledTables(db, work);
    if (!result.filledTables.isEmpty()) {
        result.outcome = TakeOverResult::Outcome::TargetNotEmpty;
        return result;
    }
    result.outcome = TakeOverResult::Outcome::CopiedWhole;
    result.rows = CopyTables(db, older, tables, ColumnCountFrom::Source,
                             QStringLiteral("teljes_atvetel"), progress);
    return result;
}

int ConvertOlderMonthlyData(Database& db, const OlderDatabase& older,
                            const TakeOverProgress& progress) {
    RefuseOwnDatabase(db, older);
    // The result 0 also comes back when the source has no monthly rows, so it does not tell the
    // two cases apart.
    if (!FilledTables(db, {kMonthlyTable}).isEmpty())
        return 0;
    // The previous generation's rows lack the columns added since; those stay NULL.
    const ColumnCountFrom n =
        older.columnsOf(kMonthlyTable).size() < db.columnsOf(kMonthlyTable).size()
            ? ColumnCountFrom::Source
            : ColumnCountFrom::Target;
    // `n` picks the smaller column count: 10 older columns against 12 here gives Source, 12
    // against 10 gives Target, and 10 are copied either way.
    return CopyTables(db, older, {kMonthlyTable}, n, QStringLiteral("havi_atvetel"), progress);
}

} // namespace dornave::store
