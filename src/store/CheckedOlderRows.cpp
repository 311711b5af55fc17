/*
 * Wraps another row source and lets a row through only after checking its values against the
 * target table's column definitions. The caller pulls rows one at a time; each is fetched from the
 * inner source, counted, then checked by position before it is handed on. Values are passed on
 * unchanged, and the first bad one ends the pulling with a StoreError that names the table, the
 * row number and the fault.
 */
#include "store/CheckedOlderRows.h"

#include "domain/common/Shortened.h"
#include "store/Schema.h"
#include "store/StoreError.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace dornave::store {

namespace {

// Every date the system keeps (births, leaves, benefits) falls well inside these.
const QDate kEarliestDate(1900, 1, 1);
const QDate kLatestDate(2099, 12, 31);

// Text of blanks alone counts as empty just like null; a stored number 0 does not.
bool IsEmpty(const QVariant& value) {
    return value.isNull() ||
           (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

bool IsYearColumn(const ColumnDef& c) {
    const QLatin1String name(c.name);
    return c.type == ColumnType::Text &&
           (name == QLatin1String("ev") || name == QLatin1String("k_ev"));
}

// Compares with the ASCII digits themselves, since QChar::isDigit would also accept digits of
// other scripts. "2015" passes, "15" and "2015 " do not.
bool IsYear(const QString& text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

QDate DateOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return QDate::fromString(value.toString(), Qt::ISODate);
}

// A value as a message shows it: shortened, control characters as \xNN.
QString Shown(const QVariant& value) {
    QString text;
    for (const QChar ch : value.toString()) {
        if (ch.unicode() < 0x20 || (ch.unicode() >= 0x7f && ch.unicode() < 0xa0))
            text += QStringLiteral("\\x%1").arg(ch.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += ch;
    }
    return QString::fromStdString(domain::Shortened(text.toStdString()));
}

} // namespace

CheckedOlderRows::CheckedOlderRows(RowSource& rows, const TableDef& target)
    : rows_(rows), target_(target) {
}

bool CheckedOlderRows::next(QVariantList& row) {
    if (!rows_.next(row))
        return false;
    // Counted before the check, so a refusal of the very first row says 1.
    ++at_;
    check(row);
    return true;
}

void CheckedOlderRows::check(const QVariantList& row) const {
    const auto refuse = [&](const QString& what) {
        throw StoreError(StoreError::Reason::Refused,
                         QStringLiteral("Az átvenni kívánt adatbázis hibás: a(z) %1 tábla %2. "
                                        "sorában %3. Az adatok nem lettek importálva!")
                             .arg(QLatin1String(target_.name))
                             .arg(at_)
                             .arg(what));
    };
    // Cells beyond the target's columns have no definition to be held to and stay unchecked.
    const qsizetype columns = std::min<qsizetype>(row.size(), qsizetype(target_.columns.size()));
    if (std::all_of(row.begin(), row.begin() + columns, IsEmpty))
        refuse(QStringLiteral("minden oszlop üres"));
    for (qsizetype i = 0; i < columns; ++i) {
        const ColumnDef& c = target_.columns[std::size_t(i)];
        const QVariant& value = row[i];
        const QLatin1String name(c.name);
        if (c.content == Content::Key && IsEmpty(value))
            refuse(QStringLiteral("a(z) %1 kulcsoszlop üres").arg(name));
        // Null is fine outside key columns. An empty text is not null, so in a year or date column
        // it goes on to the checks below and is refused there.
        if (value.isNull())
            continue;
        if (IsYearColumn(c) && !IsYear(value.toString()))
            refuse(QStringLiteral("a(z) %1 oszlop nem négyjegyű évszám (\"%2\")")
                       .arg(name, Shown(value)));
        // Both limits are inclusive: 1900.01.01 passes, 1899.12.31 is refused.
        if (c.type == ColumnType::Date) {
            const QDate date = DateOf(value);
            if (!date.isValid() || date < kEarliestDate || date > kLatestDate)
                refuse(QStringLiteral("a(z) %1 oszlop dátuma lehetetlen (\"%2\")")
                           .arg(name, date.isValid() ? date.toString(QStringLiteral("yyyy.MM.dd."))
                                                     : Shown(value)));
        }
    }
}

} // namespace dornave::store
