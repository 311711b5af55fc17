#pragma once

#include "domain/common/CaseKind.h"
#include "domain/common/CaseRecord.h"
#include "domain/incapacity/IncapacityCodes.h"
#include "store/Rows.h"

#include <QDate>
#include <QVariantMap>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dornave::store {

class Database;

// Between a record's field texts and its stored columns, the same for every case kind's mapper.

// A column's text; NULL gives "".
std::string TextOf(const Row& row, const QString& column);
// A stored list code as the form's list shows it: a code without an item of `list` (a sex "3",
// a relationship "0" or "7") is no choice, so that the record check reports it as missing.
std::optional<int> ListCodeOf(std::string_view text, std::span<const domain::CodeEntry> list);
// A stored date as the field shows it ("yyyy.mm.dd"); NULL or no date gives the empty field.
std::string DateTextOf(const Row& row, const QString& column);
std::string DateTextOf(std::string_view stored); // NULL read as ""
// A stored daily base ("  1425.00") as the field shows it ("  1425,00"); NULL gives `ifNull`.
std::string DailyBaseTextOf(const Row& row, const QString& column, const std::string& ifNull);
std::string DailyBaseTextOf(std::string stored); // not NULL

// The date of a field text, for a date column; nothing when the text holds no date.
std::optional<QDate> DateOf(std::string_view text);
// A daily base typed or shown in its stored nine-character form ("  1425.00"); nothing when the
// text does not fit it.
std::optional<QString> StoredDailyBaseOf(std::string_view text);
// The text, or NULL when it is blank.
QVariant TextOrNull(std::string_view text);

// The person of the newest record of a kind with this TAJ (tajnev, ttajnev, gtajnev): the name,
// the sex where the kind stores it, the date of birth as "yyyy.mm.dd".
struct Person {
    std::string nev;
    std::optional<int> nem;
    std::string szul_dat;
};
std::optional<Person> NewestPerson(Database& db, domain::CaseKind kind, const QString& taj);

// The columns of a row less its key, as an update sets them.
QVariantMap WithoutKey(QVariantMap columns);

// In one transaction: appends the row of a new record under its key, not reported, and counts it
// in the open period of the kind's log. A failure leaves both as they were.
void AppendNewRecord(Database& db, domain::CaseKind kind, const domain::RecordKey& key,
                     QVariantMap columns);

} // namespace dornave::store
