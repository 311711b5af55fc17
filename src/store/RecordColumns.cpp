/*
 * Translates between stored columns and the texts a form shows, and stores new records. Stored
 * dates become dotted texts and decimal points become commas; the opposite helpers prepare values
 * for writing. AppendNewRecord joins CaseRepository and PeriodLogRepository in one transaction, so
 * that a record and its count in the log stay together.
 */
#include "store/RecordColumns.h"

#include "domain/common/DateText.h"
#include "domain/common/Digits.h"
#include "domain/common/Money.h"
#include "store/CaseRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/QtText.h"
#include "store/Transaction.h"

#include <algorithm>

namespace dornave::store {

std::string TextOf(const Row& row, const QString& column) {
    return ToStdString(row.value(column).toString());
}

std::optional<int> ListCodeOf(std::string_view text, std::span<const domain::CodeEntry> list) {
    const auto code = domain::ParseDigits(text);
    if (!code)
        return std::nullopt;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const domain::CodeEntry& e) { return e.code == *code; });
    if (found == list.end())
        return std::nullopt;
    return found->code;
}

std::string DateTextOf(const Row& row, const QString& column) {
    return DateTextOf(ToStdString(row.value(column).toString()));
}

std::string DateTextOf(std::string_view stored) {
    // A date is ten ASCII characters: cut at ten bytes, anything else is no date either way.
    std::string date(stored.substr(0, 10));
    // A stored "2009-03-15 00:00:00" has been cut to "2009-03-15" and becomes "2009.03.15" before
    // it is read.
    std::replace(date.begin(), date.end(), '-', '.');
    return domain::DateText(domain::ReadDate(date));
}

std::string DailyBaseTextOf(const Row& row, const QString& column, const std::string& ifNull) {
    const QVariant stored = row.value(column);
    // Tested before the conversion to text, which would turn NULL into an empty string and lose
    // `ifNull`.
    if (stored.isNull())
        return ifNull;
    return DailyBaseTextOf(ToStdString(stored.toString()));
}

std::string DailyBaseTextOf(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::optional<QDate> DateOf(std::string_view text) {
    const std::optional<domain::Date> date = domain::ReadDate(text);
    if (!date)
        return std::nullopt;
    return QDate(static_cast<int>(date->year()), static_cast<int>(unsigned(date->month())),
                 static_cast<int>(unsigned(date->day())));
}

std::optional<QString> StoredDailyBaseOf(std::string_view text) {
    const std::optional<std::string> shown = domain::NormalizeDailyBase(text);
    if (!shown)
        return std::nullopt;
    // Only the separator changes: "  1425,00" becomes "  1425.00", with the leading spaces kept.
    return ToQString(*shown).replace(u',', u'.');
}

QVariant TextOrNull(std::string_view text) {
    // Only spaces count as blank, and an empty text does too. Other texts are stored untrimmed.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return QVariant();
    return ToQString(text);
}

std::optional<Person> NewestPerson(Database& db, domain::CaseKind kind, const QString& taj) {
    const QList<Row> rows = CaseRepository(db, kind).tajnev(taj);
    if (rows.isEmpty())
        return std::nullopt;
    // Relies on tajnev returning the newest record first.
    const Row& newest = rows.first();
    Person person{TextOf(newest, QStringLiteral("nev")), std::nullopt,
                  DateTextOf(newest, QStringLiteral("szul_dat"))};
    // Values other than 1 and 2, or a text that is no number, leave `nem` empty.
    if (const auto nem = domain::ParseDigits(TextOf(newest, QStringLiteral("nem")));
        nem && (*nem == 1 || *nem == 2))
        person.nem = static_cast<int>(*nem);
    return person;
}

QVariantMap WithoutKey(QVariantMap columns) {
    for (const char* key : {"ev", "negyed", "sorszam"})
        columns.remove(QLatin1String(key));
    return columns;
}

void AppendNewRecord(Database& db, domain::CaseKind kind, const domain::RecordKey& key,
                     QVariantMap columns) {
    // Inserting replaces existing entries, so the given key and the "0" in `floppy` override
    // whatever the caller's columns held.
    columns.insert(KeyColumns(key));
    columns.insert(QStringLiteral("floppy"), QStringLiteral("0"));
    Transaction transaction(db);
    CaseRepository(db, kind).append(columns);
    // This adds one to the open row without looking at `key`, so the key's serial must come from
    // NextSerial to stay in step. Without an open period it throws, and the appended row is not
    // committed.
    PeriodLogRepository(db, kind).RecordStored();
    transaction.commit();
}

} // namespace dornave::store
