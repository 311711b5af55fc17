#pragma once

// Databases for report runs: the rows of the renderer's tests stored through the repositories.
// Used by the tests of the run, the window and the command line, and by the benchmark.

#include "domain/report/ReportRow.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/MonthlyRepository.h"
#include "store/PeriodLogRepository.h"

#include <QDate>
#include <QVariantMap>

namespace dornave::files::test {

using domain::CaseKind;
using domain::report::ReportRow;

// The employer of kEmployer in ReportRowsForTest.h.
inline void AddEmployer(store::Database& db) {
    store::MasterDataRepository(db).save(
        {QStringLiteral("12345678901"), QStringLiteral("0000001234"),
         QStringLiteral("12345678862111301"), QStringLiteral("Próba Kft."),
         QStringLiteral("Budapest")});
}

inline QVariant ToVariant(const std::optional<domain::report::ReportValue>& value) {
    if (!value)
        return {};
    if (const auto* s = std::get_if<std::string>(&*value))
        return QString::fromStdString(*s);
    if (const auto* n = std::get_if<std::int64_t>(&*value))
        return QVariant::fromValue(static_cast<qlonglong>(*n));
    const auto& d = std::get<domain::report::ReportDate>(*value);
    return QDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                 static_cast<int>(static_cast<unsigned>(d.day())));
}

inline QVariantMap ToValues(const ReportRow& row) {
    QVariantMap values;
    for (const auto& [column, value] : row)
        values.insert(QString::fromStdString(column), ToVariant(value));
    return values;
}

// A case record, not yet reported.
inline void AddCase(store::Database& db, CaseKind kind, const ReportRow& row) {
    QVariantMap values = ToValues(row);
    values.insert(QStringLiteral("floppy"), QStringLiteral("0"));
    store::CaseRepository(db, kind).append(values);
}

// A correction entry made in (k_ev, k_nev) that withdraws the record (ev, negyed, sorszam).
inline void AddCorrection(store::Database& db, CaseKind kind, const QString& ev,
                          const QString& negyed, int sorszam, const QString& k_ev,
                          const QString& k_nev) {
    store::CaseRepository(db, kind).appendCorrection(
        {ev, negyed, sorszam, QStringLiteral("0"), k_ev, k_nev});
}

// A `havi` row with all 137 columns: the row's values, "0" for the columns it lacks.
inline void AddHavi(store::Database& db, const ReportRow& row, const QString& ell) {
    QStringList values;
    for (const QString& column : store::MonthlyRepository::columns()) {
        const auto it = row.find(column.toStdString());
        if (column == QLatin1String("ELL"))
            values << ell;
        else if (it != row.end() && it->second)
            values << ToVariant(it->second).toString();
        else
            values << QStringLiteral("0");
    }
    store::MonthlyRepository(db).append(values);
}

inline void AddPeriod(store::Database& db, CaseKind kind, const QString& ev, int negyed,
                      int sorszam, int zart) {
    db.exec(QStringLiteral("INSERT INTO %1 (ev, negyed, sorszam, zart) VALUES (?, ?, ?, ?)")
                .arg(QString::fromLatin1(domain::TablesOf(kind).log.data())),
            {ev, negyed, sorszam, zart});
}

} // namespace dornave::files::test
