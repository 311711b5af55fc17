/*
 * Translates between rows of `tetelek` and whole incapacity records in both directions, and stores
 * the records through the functions shared by the case kinds. Reading resolves the column names to
 * positions once and then takes each field from its position; a single row goes through the same
 * reader as a long query. Writing builds one map of columns, used whole for an append and without
 * the key for an update. The two directions are not exact mirrors, since empty passive days are
 * written as 0 and read back as empty.
 */
#include "store/IncapacityRecords.h"

#include "domain/common/Digits.h"
#include "domain/incapacity/IncapacityCodes.h"
#include "store/CaseRepository.h"
#include "store/QtText.h"
#include "store/RecordColumns.h"

#include <algorithm>
#include <span>

namespace dornave::store {

using domain::CaseKind;
using domain::CodeEntry;
using domain::IncapacityRecord;

namespace {

const QString kNoCode = QStringLiteral("0");

// The columns a record is read from.
constexpr const char* kColumns[] = {
    "ev",         "negyed",        "sorszam",  "taj",     "nev",         "nem",
    "szul_dat",   "bizt_jogv_tip", "feor_kod", "ker_kat", "ker_kezd",    "ker_veg",
    "betegszab",  "hatvan",        "hetven",   "korhazi", "baleseti",    "szamf_ossz",
    "akt_passz",  "passz_nap",     "tap_jel",  "gy_taj",  "gy_szul_dat", "ell_tip",
    "egyeb_jogv", "tap_alap",      "tp_osszeg"};

// Worked out at compile time, so reading a field needs no search by name. The result is a place in
// kColumns, not in the query; `at_` links the two, so a column has to be listed in kColumns before
// it can be read here.
consteval int C(std::string_view name) {
    return ColumnIndex(kColumns, name);
}

std::optional<std::int64_t> Number(const MappedRow& v, int column) {
    if (v.isNull(column))
        return std::nullopt;
    return v.integer(column);
}

// Keeps NULL apart from a stored 0: the first gives no value, the second the number 0.
std::optional<int> Count(const MappedRow& v, int column) {
    const auto n = Number(v, column);
    if (!n)
        return std::nullopt;
    return static_cast<int>(*n);
}

std::optional<int> Code(const MappedRow& v, int column, std::span<const CodeEntry> list) {
    return ListCodeOf(v.text(column), list);
}

QVariant CodeText(const std::optional<int>& code) {
    return code ? QVariant(QString::number(*code)) : QVariant();
}

template <typename T> QVariant NumberOrNull(const std::optional<T>& value) {
    return value ? QVariant(qlonglong(*value)) : QVariant();
}

QVariant DateOrNull(std::string_view text) {
    const std::optional<QDate> date = DateOf(text);
    return date ? QVariant(*date) : QVariant();
}

// Only the year is known, so January 1 completes the date: "1975" is stored as 1975-01-01, and
// reading takes the year back from the first four characters. A text of another length, or one
// that does not parse as digits, becomes NULL.
QVariant BirthDate(const std::string& year) {
    const auto y = year.size() == 4 ? domain::ParseDigits(year) : std::nullopt;
    if (!y)
        return QVariant();
    return QDate(int(*y), 1, 1);
}

QVariant DailyBaseOrNull(std::string_view text) {
    const std::optional<QString> stored = StoredDailyBaseOf(text);
    return stored ? QVariant(*stored) : QVariant();
}

} // namespace

// The positions come from these columns alone, so rows read later must have the same columns in
// the same order.
IncapacityRowReader::IncapacityRowReader(const RowValues& columns) : at_(columns, kColumns) {
}

IncapacityRecord IncapacityRowReader::operator()(const RowValues& row) const {
    const MappedRow v(at_, row);
    IncapacityRecord r;
    r.key = {v.textAsInt(C("ev")), v.textAsInt(C("negyed")), int(v.integer(C("sorszam")))};
    r.taj = v.text(C("taj"));
    r.nev = v.text(C("nev"));
    r.nem = Code(v, C("nem"), domain::kSexes);
    // Position 0 is in range even for an empty text, so a missing date gives an empty year and not
    // an exception.
    r.szul_ev = v.text(C("szul_dat")).substr(0, 4);
    r.bizt_jogv_tip = Code(v, C("bizt_jogv_tip"), domain::kRelationshipTypes);
    r.feor_kod = v.text(C("feor_kod"));
    r.ker_kat = Code(v, C("ker_kat"), domain::kCategories);
    r.ker_kezd = DateTextOf(v.text(C("ker_kezd")));
    r.ker_veg = DateTextOf(v.text(C("ker_veg")));
    r.betegszab = Count(v, C("betegszab"));
    r.hatvan = Count(v, C("hatvan"));
    r.hetven = Count(v, C("hetven"));
    r.korhazi = Count(v, C("korhazi"));
    r.baleseti = Count(v, C("baleseti"));
    r.szamf_ossz = Number(v, C("szamf_ossz"));
    r.akt_passz = Code(v, C("akt_passz"), domain::kActivities);
    r.passz_nap = Count(v, C("passz_nap"));
    // IncapacityColumns writes 0 for an empty field, so a stored 0 cannot be told from one left
    // empty, and both are shown as empty. An optional without a value never equals 0, so NULL
    // passes this test unchanged.
    if (r.passz_nap == 0)
        r.passz_nap.reset();
    r.tap_jel = Code(v, C("tap_jel"), domain::kSickPayCharacters);
    r.gy_taj = v.text(C("gy_taj"));
    r.gy_szul_dat = DateTextOf(v.text(C("gy_szul_dat")));
    r.ell_tip = v.text(C("ell_tip"));
    r.egyeb_jogv = v.text(C("egyeb_jogv"));
    // NULL stays blank: a base that was never stored cannot be read.
    r.tap_alap = v.isNull(C("tap_alap")) ? std::string() : DailyBaseTextOf(v.text(C("tap_alap")));
    r.tp_osszeg = Number(v, C("tp_osszeg"));
    return r;
}

// The same object serves as the column list and as the row, so the positions are bound to fit.
IncapacityRecord IncapacityRecordFromRow(const Row& row) {
    const RecordValues values(row);
    return IncapacityRowReader(values)(values);
}

// `floppy` is left out so that rewriting a record cannot touch its reported flag. The key columns
// are added at the end for the sake of append; update takes them off again.
QVariantMap IncapacityColumns(const IncapacityRecord& r) {
    QVariantMap columns{
        {"taj", TextOrNull(r.taj)},
        {"nev", TextOrNull(r.nev)},
        {"nem", CodeText(r.nem)},
        {"szul_dat", BirthDate(r.szul_ev)},
        {"bizt_jogv_tip", CodeText(r.bizt_jogv_tip)},
        {"feor_kod", TextOrNull(r.feor_kod)},
        {"ker_kat", CodeText(r.ker_kat)},
        {"ker_kezd", DateOrNull(r.ker_kezd)},
        {"ker_veg", DateOrNull(r.ker_veg)},
        {"betegszab", NumberOrNull(r.betegszab)},
        {"hatvan", NumberOrNull(r.hatvan)},
        {"hetven", NumberOrNull(r.hetven)},
        {"korhazi", NumberOrNull(r.korhazi)},
        {"baleseti", NumberOrNull(r.baleseti)},
        {"szamf_ossz", NumberOrNull(r.szamf_ossz)},
        {"akt_passz", r.akt_passz ? CodeText(r.akt_passz) : QVariant(kNoCode)},
        {"tap_jel", r.tap_jel ? CodeText(r.tap_jel) : QVariant(kNoCode)},
        {"gy_taj", TextOrNull(r.gy_taj)},
        {"gy_szul_dat", DateOrNull(r.gy_szul_dat)},
        {"egyeb_jogv", TextOrNull(r.egyeb_jogv)},
        {"tap_alap", DailyBaseOrNull(r.tap_alap)},
        {"ell_tip", TextOrNull(r.ell_tip)},
        {"tp_osszeg", NumberOrNull(r.tp_osszeg)},
        {"passz_nap", qlonglong(r.passz_nap.value_or(0))},
    };
    columns.insert(KeyColumns(r.key));
    return columns;
}

std::optional<IncapacityRecord> IncapacityRecords::find(const domain::RecordKey& key) const {
    const QList<Row> rows = CaseRepository(db_, CaseKind::Incapacity).find(key);
    if (rows.isEmpty())
        return std::nullopt;
    return IncapacityRecordFromRow(rows.first());
}

void IncapacityRecords::append(const IncapacityRecord& record) {
    AppendNewRecord(db_, CaseKind::Incapacity, record.key, IncapacityColumns(record));
}

// The key only selects the row here and is not rewritten. Every other column in the map is set, so
// a field left empty in `record` clears the stored value: pass a whole record, not just the
// changes.
int IncapacityRecords::update(const IncapacityRecord& record) {
    return CaseRepository(db_, CaseKind::Incapacity)
        .update(record.key, WithoutKey(IncapacityColumns(record)));
}

} // namespace dornave::store
