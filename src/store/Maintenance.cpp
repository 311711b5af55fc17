/*
 * Adds the unique keys a database lacks, and replaces its reference tables with those of another
 * database. Both jobs make one backup before their first change and then work in separate steps,
 * one key or one table at a time, so a later failure leaves the earlier steps done. The key job
 * turns an engine failure into that key's outcome and goes on, while the refresh lets the error
 * end it. A refresh is checked as a whole before the backup, so a refused one leaves neither a
 * change nor a new backup.
 */
#include "store/Maintenance.h"

#include "store/Backup.h"
#include "store/CaseTables.h"
#include "store/CopyByPosition.h"
#include "store/Database.h"
#include "store/OlderDatabase.h"
#include "store/StoreError.h"
#include "store/Transaction.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace dornave::store {

namespace {

// The names are unquoted: DuplicateKey quotes them for its SQL, while HasUniqueKey compares them
// as they are.
QStringList KeyColumns(const UniqueKey& key) {
    QStringList columns;
    for (const char* c : key.columns)
        columns << QString::fromLatin1(c);
    return columns;
}

// The first key value held by more than one row, as "ev=2023, negyed=2"; empty when none is.
QString DuplicateKey(const Database& db, const UniqueKey& key) {
    QStringList quoted;
    for (const QString& c : KeyColumns(key))
        quoted << QuoteIdentifier(c);
    const QString columns = quoted.join(QLatin1String(", "));
    QSqlQuery query = db.exec(QStringLiteral("SELECT %1 FROM %2 GROUP BY %1 HAVING count(*) > 1 "
                                             "LIMIT 1")
                                  .arg(columns, QuoteIdentifier(QString::fromLatin1(key.table))));
    if (!query.next())
        return {};
    QStringList values;
    for (int i = 0; i < int(key.columns.size()); ++i)
        values << QStringLiteral("%1=%2").arg(KeyColumns(key)[i], query.value(i).toString());
    return values.join(QLatin1String(", "));
}

// The outcome starts as Failed and becomes Added only once the index exists, so the early return
// and a caught error both leave the right state. Duplicates are looked for first so that the
// reason can name the repeated key value, which the clerk needs to find the rows.
IndexOutcome AddUniqueKey(Database& db, const UniqueKey& key) {
    IndexOutcome outcome{&key, IndexOutcome::State::Failed, {}};
    try {
        if (const QString duplicate = DuplicateKey(db, key); !duplicate.isEmpty()) {
            outcome.reason = QStringLiteral("Ismétlődő kulcs a(z) %1 táblában: %2")
                                 .arg(QString::fromLatin1(key.table), duplicate);
            return outcome;
        }
        db.exec(CreateUniqueKeySql(key));
        outcome.state = IndexOutcome::State::Added;
    } catch (const StoreError& e) {
        outcome.reason = e.message();
    }
    return outcome;
}

// The tables a reference database must not bring: everything the clerks' work lives in.
QStringList WorkTables() {
    // The case tables are taken from kAllCaseKinds, so a kind added there is protected without a
    // change here.
    QStringList tables{QStringLiteral("torzs"), QStringLiteral("havi")};
    for (domain::CaseKind kind : domain::kAllCaseKinds) {
        const CaseTables t = TablesFor(kind);
        tables << t.cases << t.corrections << t.log;
    }
    return tables;
}

StoreError Refusal(const QString& text) {
    return StoreError(StoreError::Reason::Refused, text);
}

// Everything a refresh checks before it changes anything; the tables to replace, in order.
QStringList TablesToRefresh(const Database& db, const OlderDatabase& reference) {
    // Canonical paths resolve links and relative parts, so the database is recognised even when it
    // was chosen under another spelling of its path.
    if (QFileInfo(reference.path()).canonicalFilePath() == QFileInfo(db.path()).canonicalFilePath())
        throw Refusal(QStringLiteral("A kiválasztott törzs maga a program adatbázisa, önmagából "
                                     "nem frissíthető: %1")
                          .arg(reference.path()));
    const QStringList tables = reference.tables();
    // SQLite ignores case in table names, so "HAVI" has to be caught like "havi". All matches are
    // collected first, so that one message names them together.
    QStringList work;
    for (const QString& table : tables)
        if (WorkTables().contains(table, Qt::CaseInsensitive))
            work << table;
    if (!work.isEmpty())
        throw Refusal(QStringLiteral("A kiválasztott fájl nem törzsadatbázis: eset-, korrekciós, "
                                     "napló-, törzsadat- vagy havi táblát is tartalmaz (%1). "
                                     "Semmi sem változott.")
                          .arg(work.join(QLatin1String(", "))));
    if (tables.isEmpty())
        throw Refusal(QStringLiteral("A kiválasztott fájlban nincs frissíthető tábla: %1")
                          .arg(reference.path()));
    for (const QString& table : tables) {
        if (!db.hasTable(table))
            throw Refusal(QStringLiteral("Az adatbázisban nincs %1 nevű tábla, a frissítés nem "
                                         "indult el.")
                              .arg(table));
        // The copy goes by position, so only a surplus on the reference's side is refused: 5
        // source columns pass for a table of 7, but 8 do not.
        if (reference.columnsOf(table).size() > db.columnsOf(table).size())
            throw Refusal(QStringLiteral("A(z) %1 tábla oszlopai nem felelnek meg az adatbázis "
                                         "táblájának, a frissítés nem indult el.")
                              .arg(table));
    }
    return tables;
}

} // namespace

bool HasUniqueKey(const Database& db, const UniqueKey& key) {
    const QString table = QString::fromLatin1(key.table);
    QSqlQuery indexes = db.exec(
        QStringLiteral("SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1"), {table});
    while (indexes.next()) {
        QSqlQuery info = db.exec(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY "
                                                "seqno"),
                                 {indexes.value(0)});
        // The index's names are lowered but the key's are not, so a match needs the key's columns
        // in lower case. Order counts as well: an index on (negyed, ev) does not satisfy a key on
        // (ev, negyed).
        QStringList columns;
        while (info.next())
            columns << info.value(0).toString().toLower();
        if (columns == KeyColumns(key))
            return true;
    }
    return false;
}

QList<IndexOutcome> AddUniqueKeys(Database& db) {
    QList<IndexOutcome> outcomes;
    bool backedUp = false;
    // Each outcome keeps a pointer to its key, so the keys must outlive the returned list.
    for (const UniqueKey& key : UniqueKeys()) {
        bool present = false;
        try {
            present = HasUniqueKey(db, key);
        } catch (const StoreError& e) {
            outcomes << IndexOutcome{&key, IndexOutcome::State::Failed, e.message()};
            continue;
        }
        if (present) {
            outcomes << IndexOutcome{&key, IndexOutcome::State::Present, {}};
            continue;
        }
        // The backup waits for the first missing key, so a run that finds every key present makes
        // none. It stands outside the try block: if it fails, the error ends the run before any
        // index is created.
        if (!backedUp) {
            MakeBackup(db, QStringLiteral("indexeles"));
            backedUp = true;
        }
        outcomes << AddUniqueKey(db, key);
    }
    return outcomes;
}

void RefreshReferenceTables(Database& db, const OlderDatabase& reference,
                            const RefreshEvents& events) {
    const QStringList tables = TablesToRefresh(db, reference);
    const auto log = [&events](const QString& line) {
        if (events.logged)
            events.logged(line);
    };
    MakeBackup(db, QStringLiteral("frissites"));
    for (const QString& table : tables) {
        if (events.tableStarted)
            events.tableStarted(table, reference.rowCount(table));
        // Starts again at 0 for each table, so the number passed to rowCopied can be set against
        // the row count given to tableStarted.
        int copied = 0;
        const std::function<void()> counted = [&] {
            ++copied;
            if (events.rowCopied)
                events.rowCopied(copied);
        };
        const std::unique_ptr<RowSource> rows = reference.rows(table);
        CountedRows countedRows(*rows, counted);
        // The delete and the copy share one transaction. If the copy throws, commit is not reached
        // and the old rows remain; with separate transactions the table could be left empty. The
        // line is logged only after the commit, so it never announces a table that was not
        // replaced.
        Transaction transaction(db);
        db.exec(QStringLiteral("DELETE FROM %1").arg(QuoteIdentifier(table)));
        CopyByPosition(countedRows, db, table, ColumnCountFrom::Source);
        transaction.commit();
        log(table + kTableRefreshed);
    }
    log(kRefreshEnd);
}

} // namespace dornave::store
