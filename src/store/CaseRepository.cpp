/*
 * Reads and writes the case records of one kind, together with the correction entries that point
 * at them. The kind picks the case table, the correction table and the list view once, at
 * construction, and decides which columns the report, deletion and person queries read. A record
 * is addressed by year, quarter and serial, and the helpers that turn this key into SQL and bound
 * values are shared by both tables. Large results can be streamed row by row from the engine
 * instead of being collected in a list. No method opens a transaction, so a caller that needs
 * several writes to succeed or fail together must provide one.
 */
#include "store/CaseRepository.h"

#include "store/CaseTables.h"
#include "store/Database.h"
#include "store/Maintenance.h"
#include "store/Schema.h"
#include "store/SqliteStatement.h"
#include "store/TableWriter.h"

#include <algorithm>

namespace dornave::store {

using domain::CaseKind;

namespace {

// Serves both the report and the deletion of an incapacity case. The order counts as well as the
// names: it becomes the column order of the select, which code reading by position depends on.
const QStringList kIncapacityReport{
    "ev",         "negyed",   "sorszam",    "taj",       "nem",       "szul_dat", "bizt_jogv_tip",
    "feor_kod",   "ker_kat",  "ker_kezd",   "ker_veg",   "betegszab", "hatvan",   "hetven",
    "korhazi",    "baleseti", "szamf_ossz", "akt_passz", "tap_jel",   "gy_taj",   "gy_szul_dat",
    "egyeb_jogv", "tap_alap", "ell_tip",    "tp_osszeg", "passz_nap"};

const QStringList kCsedDeletion{"ev",       "negyed",        "sorszam",   "statusz",  "taj",
                                "szul_dat", "bizt_jogv_tip", "jogvisz",   "varhszul", "gyeszul",
                                "tgysfk",   "tgysfv",        "ujra",      "vissza",   "napalap",
                                "jovtip",   "osszeg",        "visszossz", "teljossz"};

const QStringList kGyedDeletion{"ev",       "negyed",   "sorszam",       "statusz",    "taj",
                                "nem",      "szul_dat", "bizt_jogv_tip", "jogvisz",    "gytaj",
                                "gyeszul",  "vissza",   "gyedfk",        "gyedfv",     "gyes",
                                "napalap",  "jovtip",   "osszeg",        "visszaossz", "teljossz",
                                "napalap2", "napalap3"};

// The extra report columns are appended, so the positions of the deletion columns stay the same in
// both lists: for Csed `nem` comes at index 19, after the 19 deletion columns, and for Gyed
// `extra`, `iker` and `munkavk` come at 22 to 24.
QStringList ReportColumns(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        return kIncapacityReport;
    case CaseKind::Csed:
        return kCsedDeletion + QStringList{"nem"};
    case CaseKind::Gyed:
        return kGyedDeletion + QStringList{"extra", "iker", "munkavk"};
    }
    return {};
}

QStringList DeletionColumns(CaseKind kind) {
    switch (kind) {
    case CaseKind::Incapacity:
        return kIncapacityReport;
    case CaseKind::Csed:
        return kCsedDeletion;
    case CaseKind::Gyed:
        return kGyedDeletion;
    }
    return {};
}

// The report's column list read from the case table `c` of a join.
QString WithdrawnColumns(CaseKind kind) {
    // The prefix is required: `ev`, `negyed` and `sorszam` exist in both joined tables, and SQLite
    // rejects an unqualified name as ambiguous.
    QStringList columns;
    for (const QString& c : ReportColumns(kind))
        columns << QStringLiteral("c.") + c;
    return columns.join(QLatin1String(", "));
}

// Runs a select of two text parameters on the engine, handing its rows to `each` until it returns
// false.
void StreamRows(const Database& db, const QString& sql, const QString& first, const QString& second,
                const std::function<bool(const RowValues& row)>& each) {
    SqliteStatement rows(db, sql);
    // Named locals keep the bound text alive until the last row has been read, whether or not the
    // statement makes its own copy.
    const std::string firstValue = first.toStdString();
    const std::string secondValue = second.toStdString();
    rows.bind(1, firstValue);
    rows.bind(2, secondValue);
    // The callback gets the statement itself, positioned on the current row, so it must take what
    // it needs before it returns; the next step replaces the values. When it returns false no
    // further row is read.
    while (rows.next() && each(rows)) {
    }
}

QStringList PersonColumns(CaseKind kind) {
    if (kind == CaseKind::Csed)
        return {"ev", "negyed", "sorszam", "nev", "szul_dat"};
    return {"ev", "negyed", "sorszam", "nev", "nem", "szul_dat"};
}

// The placeholders follow the order of KeyValues, which supplies the values for this condition and
// for kEntryKey. Changing the order in one place means changing all three.
const QString kKey = QStringLiteral("ev = ? AND negyed = ? AND sorszam = ?");
// The entry's serial is text; it is compared as a number.
const QString kEntryKey = QStringLiteral("ev = ? AND negyed = ? AND CAST(sorszam AS INTEGER) = ?");

// Keeps "no value" apart from zero: max() and min() over no rows give SQL NULL, which toInt alone
// would turn into 0.
std::optional<int> OptionalInt(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

} // namespace

// Year and quarter are bound as text and the serial as a number, so the key 2024, 2, 17 becomes
// "2024", "2", 17. The other queries here that take year and quarter get them as strings too.
QVariantList KeyValues(const domain::RecordKey& key) {
    return {QString::number(key.ev), QString::number(key.negyed), key.sorszam};
}

QVariantMap KeyColumns(const domain::RecordKey& key) {
    const QVariantList values = KeyValues(key);
    return {{QStringLiteral("ev"), values[0]},
            {QStringLiteral("negyed"), values[1]},
            {QStringLiteral("sorszam"), values[2]}};
}

// The reverse of KeyColumns. A value that does not convert to a number becomes 0, so a malformed
// row yields a key with zeros rather than an error.
domain::RecordKey KeyOf(const Row& row) {
    return {row.value(QStringLiteral("ev")).toInt(), row.value(QStringLiteral("negyed")).toInt(),
            row.value(QStringLiteral("sorszam")).toInt()};
}

CaseRepository::CaseRepository(Database& db, CaseKind kind) : db_(db), kind_(kind) {
    const CaseTables t = TablesFor(kind);
    cases_ = t.cases;
    corrections_ = t.corrections;
    list_ = t.list;
}

QStringList CaseRepository::columns() const {
    return db_.columnsOf(cases_);
}

QList<Row> CaseRepository::select(const QString& sql, const QVariantList& values) const {
    return AllRows(db_.exec(sql, values));
}

// The key is not looked up first; only a unique key on the table itself can keep a second record
// with the same key out.
void CaseRepository::append(const QVariantMap& values) {
    InsertRow(db_, cases_, values);
}

// Returns a list because a key may occur more than once while the table has no unique key;
// repeated records come in stored order.
QList<Row> CaseRepository::find(const domain::RecordKey& key) const {
    return select(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(cases_, kKey),
                  KeyValues(key));
}

QList<Row> CaseRepository::findByYearSerial(const QString& ev, int sorszam) const {
    return select(
        QStringLiteral("SELECT * FROM %1 WHERE ev = ? AND sorszam = ? ORDER BY rowid").arg(cases_),
        {ev, sorszam});
}

// The key selects the records as they stand before the update, so `values` may hold new key
// columns and move a record. Where a key is repeated, all its records are changed.
int CaseRepository::update(const domain::RecordKey& key, const QVariantMap& values) {
    return UpdateRows(db_, cases_, values, kKey, KeyValues(key));
}

// Deletes every record under the key, not just the first, and returns how many went; 0 means the
// key was not there.
int CaseRepository::remove(const domain::RecordKey& key) {
    return db_.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(cases_, kKey), KeyValues(key))
        .numRowsAffected();
}

QList<Row> CaseRepository::all() const {
    return select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(cases_));
}

void CaseRepository::inKeyOrder(const std::function<void(const RowValues& row)>& each) const {
    // The closing rowid gives records with equal keys a fixed order. Rows are handed over one at a
    // time, so the table is never held in memory as a whole.
    SqliteStatement rows(
        db_, QStringLiteral("SELECT * FROM %1 ORDER BY ev, negyed, sorszam, rowid").arg(cases_));
    while (rows.next())
        each(rows);
}

int CaseRepository::count() const {
    return db_.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(cases_)).toInt();
}

int CaseRepository::count(const QString& ev, const QString& negyed) const {
    return db_
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE ev = ? AND negyed = ?").arg(cases_),
                {ev, negyed})
        .toInt();
}

// Both forms run the same select and so give the same columns and row order; this one holds the
// whole quarter in memory, the other can stop early.
QList<Row> CaseRepository::qFloppy(const QString& ev, const QString& negyed) const {
    return select(quarterSelect(), {ev, negyed});
}

void CaseRepository::qFloppy(const QString& ev, const QString& negyed,
                             const std::function<bool(const RowValues& row)>& each) const {
    StreamRows(db_, quarterSelect(), ev, negyed, each);
}

// With the key indexed, the quarter's rows are found through it and read in entry order
// without sorting whole rows; without it, one scan in entry order is the quickest.
QString CaseRepository::quarterSelect() const {
    // Both branches must select the same rows in the same order and take the year and then the
    // quarter as their two values, since the callers do not know which one they got. In the first,
    // the inner select only collects rowids and the outer one reads the records by them.
    const QString columns = ReportColumns(kind_).join(QLatin1String(", "));
    if (hasUniqueKey())
        return QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (SELECT rowid FROM %2 WHERE ev = ? "
                              "AND negyed = ?) ORDER BY rowid")
            .arg(columns, cases_);
    return QStringLiteral("SELECT %1 FROM %2 WHERE ev = ? AND negyed = ? ORDER BY rowid")
        .arg(columns, cases_);
}

// Compares the table name first, so the database is asked only about keys declared for this table.
// The answer is not kept, so each call sees the keys as they are then.
bool CaseRepository::hasUniqueKey() const {
    const auto keys = UniqueKeys();
    return std::any_of(keys.begin(), keys.end(), [this](const UniqueKey& key) {
        return cases_.compare(QLatin1String(key.table), Qt::CaseInsensitive) == 0 &&
               HasUniqueKey(db_, key);
    });
}

std::vector<std::int64_t> CaseRepository::repeatedSerials(const QString& ev,
                                                          const QString& negyed) const {
    // The table's unique key keeps the serials of a quarter apart already.
    if (hasUniqueKey())
        return {};
    // Serials not stored as integers, such as text or NULL, are left out. Each repeated serial is
    // reported once: 3, 5, 5, 5, 8 gives just 5.
    QSqlQuery q = db_.exec(QStringLiteral("SELECT sorszam FROM %1 WHERE ev = ? AND negyed = ? AND "
                                          "typeof(sorszam) = 'integer' GROUP BY sorszam HAVING "
                                          "count(*) > 1")
                               .arg(cases_),
                           {ev, negyed});
    std::vector<std::int64_t> serials;
    while (NextRow(q))
        serials.push_back(q.value(0).toLongLong());
    return serials;
}

// If the key is repeated, the record stored first is the one taken.
std::optional<Row> CaseRepository::qKorr_kiir(const domain::RecordKey& key) const {
    return FirstRow(
        db_.exec(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                     .arg(DeletionColumns(kind_).join(QLatin1String(", ")), cases_, kKey),
                 KeyValues(key)));
}

// Gives one row per case, not per person, with the latest year, quarter and serial first, so the
// first row carries the most recently keyed name.
QList<Row> CaseRepository::tajnev(const QString& taj) const {
    return select(QStringLiteral("SELECT %1 FROM %2 WHERE taj = ? ORDER BY ev DESC, negyed DESC, "
                                 "sorszam DESC")
                      .arg(PersonColumns(kind_).join(QLatin1String(", ")), cases_),
                  {taj});
}

CaseRepository::SerialSpan CaseRepository::qrendez(const QString& ev) const {
    // The two maxima are taken independently and may come from different records: with serial 12
    // in quarter 1 and serial 9 in quarter 2 the result is 12 and 2. An aggregate without GROUP BY
    // gives one row even for a year without records; both values are then empty.
    QSqlQuery q =
        db_.exec(QStringLiteral("SELECT max(sorszam) AS s, max(negyed) AS n FROM %1 WHERE ev = ?")
                     .arg(cases_),
                 {ev});
    NextRow(q);
    return {OptionalInt(q.value(0)), OptionalInt(q.value(1))};
}

// Counts cumulatively from the start of the year through the given quarter: with 10 records in
// quarter 1 and 5 in quarter 2, asking for "2" gives 15. Records whose serial is NULL are not
// counted.
int CaseRepository::qrendez2(const QString& ev, const QString& negyed) const {
    return db_
        .scalar(QStringLiteral("SELECT count(sorszam) AS s FROM %1 WHERE ev = ? AND negyed <= ?")
                    .arg(cases_),
                {ev, negyed})
        .toInt();
}

// Empty, not 0, when the year has no serial.
std::optional<int> CaseRepository::qrendez3(const QString& ev) const {
    return OptionalInt(db_.scalar(
        QStringLiteral("SELECT min(sorszam) AS sorkezd FROM %1 WHERE ev = ?").arg(cases_), {ev}));
}

// A quarter without records has no row, so callers must not expect four rows a year. Here `s` is
// the number of serials and `m` the lowest one; in imp2 `s` is the lowest serial of the year.
QList<Row> CaseRepository::imp() const {
    return select(QStringLiteral("SELECT ev, negyed, count(sorszam) AS s, min(sorszam) AS m FROM "
                                 "%1 GROUP BY ev, negyed ORDER BY ev, negyed")
                      .arg(cases_));
}

QList<Row> CaseRepository::imp2() const {
    return select(
        QStringLiteral("SELECT ev, min(sorszam) AS s FROM %1 GROUP BY ev ORDER BY ev").arg(cases_));
}

// Sets the flag on every record of the quarter, whatever it held before; tetelek_floppy sets it
// back to "0" over the same rows.
int CaseRepository::floppy2_ok(const QString& ev, const QString& negyed) {
    return UpdateRows(db_, cases_, {{QStringLiteral("floppy"), QStringLiteral("1")}},
                      QStringLiteral("ev = ? AND negyed = ?"), {ev, negyed});
}

int CaseRepository::tetelek_floppy(const QString& ev, const QString& negyed) {
    return UpdateRows(db_, cases_, {{QStringLiteral("floppy"), QStringLiteral("0")}},
                      QStringLiteral("ev = ? AND negyed = ?"), {ev, negyed});
}

// The serial is stored as text here but bound as a number for the case table, which is why lookups
// from an entry to its record cast it.
void CaseRepository::appendCorrection(const CorrectionEntry& e) {
    InsertRow(db_, corrections_,
              {{QStringLiteral("ev"), e.ev},
               {QStringLiteral("negyed"), e.negyed},
               {QStringLiteral("sorszam"), QString::number(e.sorszam)},
               {QStringLiteral("k_floppy"), e.k_floppy},
               {QStringLiteral("k_ev"), e.k_ev},
               {QStringLiteral("k_nev"), e.k_nev}});
}

QList<Row> CaseRepository::corrections() const {
    return select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(corrections_));
}

QList<Row> CaseRepository::qKorrekcio(const QString& k_ev, const QString& k_nev) const {
    return select(QStringLiteral("SELECT * FROM %1 WHERE k_ev = ? AND k_nev = ? ORDER BY rowid")
                      .arg(corrections_),
                  {k_ev, k_nev});
}

// In an entry `ev`, `negyed` and `sorszam` name the corrected record, while `k_ev` and `k_nev`
// select the batch of entries. The inner join drops an entry whose record no longer exists and
// returns a record once for each entry that names it. No order is set, so the same text serves the
// count.
QString CaseRepository::withdrawnSelect(const QString& columns) const {
    return QStringLiteral(
               "SELECT %1 FROM %2 k JOIN %3 c ON c.ev = k.ev AND c.negyed = k.negyed AND "
               "c.sorszam = CAST(k.sorszam AS INTEGER) WHERE k.k_ev = ? AND k.k_nev = ?")
        .arg(columns, corrections_, cases_);
}

// Rows follow the order in which the corrections were entered; the case rowid settles the order
// where one entry matches several records.
QString CaseRepository::withdrawnRowsSelect() const {
    return withdrawnSelect(WithdrawnColumns(kind_)) + QStringLiteral(" ORDER BY k.rowid, c.rowid");
}

QList<Row> CaseRepository::withdrawnRecords(const QString& k_ev, const QString& k_nev) const {
    return select(withdrawnRowsSelect(), {k_ev, k_nev});
}

void CaseRepository::withdrawnRecords(const QString& k_ev, const QString& k_nev,
                                      const std::function<bool(const RowValues& row)>& each) const {
    StreamRows(db_, withdrawnRowsSelect(), k_ev, k_nev, each);
}

// Counts joined rows, so it can differ from correctionCount, which counts entries: of three
// entries, one with its record deleted, this gives 2 and the other 3.
int CaseRepository::withdrawnCount(const QString& k_ev, const QString& k_nev) const {
    return db_.scalar(withdrawnSelect(QStringLiteral("count(*)")), {k_ev, k_nev}).toInt();
}

int CaseRepository::correctionCount(const QString& k_ev, const QString& k_nev) const {
    return db_
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE k_ev = ? AND k_nev = ?")
                    .arg(corrections_),
                {k_ev, k_nev})
        .toInt();
}

// Counts the entries naming this record across all correction periods; the cast lets a serial
// stored as "17" match the number 17.
int CaseRepository::qKorr_uj(const domain::RecordKey& key) const {
    return db_
        .scalar(QStringLiteral("SELECT count(*) AS menny FROM %1 WHERE %2")
                    .arg(corrections_, kEntryKey),
                KeyValues(key))
        .toInt();
}

int CaseRepository::floppy_ok(const QString& ev, const QString& negyed) {
    return UpdateRows(db_, corrections_, {{QStringLiteral("k_floppy"), QStringLiteral("1")}},
                      QStringLiteral("ev = ? AND k_nev = ?"), {ev, negyed});
}

// Matches on `k_ev` and `k_nev`, as qKorrekcio and the withdrawn queries do, so it marks the
// entries they select. floppy_ok compares the year with `ev` instead: an entry with ev 2023, k_ev
// 2024 and k_nev 1 is reached here by "2024", "1" and there by "2023", "1".
int CaseRepository::flagReportedCorrections(const QString& k_ev, const QString& k_nev) {
    return UpdateRows(db_, corrections_, {{QStringLiteral("k_floppy"), QStringLiteral("1")}},
                      QStringLiteral("k_ev = ? AND k_nev = ?"), {k_ev, k_nev});
}

int CaseRepository::korr_floppy(const QString& ev, const QString& negyed) {
    return UpdateRows(db_, corrections_, {{QStringLiteral("k_floppy"), QStringLiteral("0")}},
                      QStringLiteral("ev = ? AND k_nev = ?"), {ev, negyed});
}

// Clears the flag on the same entries that flagReportedCorrections sets; korr_floppy is the
// counterpart of floppy_ok.
int CaseRepository::flagUnreportedCorrections(const QString& k_ev, const QString& k_nev) {
    return UpdateRows(db_, corrections_, {{QStringLiteral("k_floppy"), QStringLiteral("0")}},
                      QStringLiteral("k_ev = ? AND k_nev = ?"), {k_ev, k_nev});
}

// No ORDER BY is given, so callers must not rely on a particular row order.
QList<Row> CaseRepository::list() const {
    return select(QStringLiteral("SELECT * FROM %1").arg(list_));
}

} // namespace dornave::store
