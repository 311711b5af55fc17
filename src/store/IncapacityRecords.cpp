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

std::string Text(const Row& row, const char* column) {
    return TextOf(row, QLatin1String(column));
}

std::optional<std::int64_t> Number(const Row& row, const char* column) {
    const QVariant v = row.value(QLatin1String(column));
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

std::optional<int> Count(const Row& row, const char* column) {
    const auto n = Number(row, column);
    if (!n)
        return std::nullopt;
    return static_cast<int>(*n);
}

std::string Date(const Row& row, const char* column) {
    return DateTextOf(row, QLatin1String(column));
}

std::optional<int> Code(const Row& row, const char* column, std::span<const CodeEntry> list) {
    return ListCodeOf(row, QLatin1String(column), list);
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

IncapacityRecord IncapacityRecordFromRow(const Row& row) {
    IncapacityRecord r;
    r.key = KeyOf(row);
    r.taj = Text(row, "taj");
    r.nev = Text(row, "nev");
    r.nem = Code(row, "nem", domain::kSexes);
    r.szul_ev = Text(row, "szul_dat").substr(0, 4);
    r.bizt_jogv_tip = Code(row, "bizt_jogv_tip", domain::kRelationshipTypes);
    r.feor_kod = Text(row, "feor_kod");
    r.ker_kat = Code(row, "ker_kat", domain::kCategories);
    r.ker_kezd = Date(row, "ker_kezd");
    r.ker_veg = Date(row, "ker_veg");
    r.betegszab = Count(row, "betegszab");
    r.hatvan = Count(row, "hatvan");
    r.hetven = Count(row, "hetven");
    r.korhazi = Count(row, "korhazi");
    r.baleseti = Count(row, "baleseti");
    r.szamf_ossz = Number(row, "szamf_ossz");
    r.akt_passz = Code(row, "akt_passz", domain::kActivities);
    r.passz_nap = Count(row, "passz_nap");
    if (r.passz_nap == 0)
        r.passz_nap.reset();
    r.tap_jel = Code(row, "tap_jel", domain::kSickPayCharacters);
    r.gy_taj = Text(row, "gy_taj");
    r.gy_szul_dat = Date(row, "gy_szul_dat");
    r.ell_tip = Text(row, "ell_tip");
    r.egyeb_jogv = Text(row, "egyeb_jogv");
    // NULL stays blank: a base that was never stored cannot be read.
    r.tap_alap = DailyBaseTextOf(row, QStringLiteral("tap_alap"), std::string());
    r.tp_osszeg = Number(row, "tp_osszeg");
    return r;
}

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

int IncapacityRecords::update(const IncapacityRecord& record) {
    return CaseRepository(db_, CaseKind::Incapacity)
        .update(record.key, WithoutKey(IncapacityColumns(record)));
}

} // namespace dornave::store
