#pragma once

// The quarter the benchmarks run on: 90,000 incapacity, 9,000 CSED and 9,000 GYED/ÖFD records of
// the third quarter of 2023, 300 corrections per kind, the quarter's open period logs and its
// monthly rows, made from the renderer's test rows through the program's own schema and store.

#include "domain/report/ExpectedRecordsForTest.h"
#include "files/ReportRunData.h"
#include "store/Transaction.h"

#include <QSqlQuery>

namespace dornave::bench {

constexpr int kIncapacity = 90000;
constexpr int kChildcare = 9000;
constexpr int kCorrections = 300;

// A valid TAJ of its own for each record, so that look-ups by TAJ find one person.
inline QString TajOf(int kind, int serial) {
    const QString body = QStringLiteral("%1%2").arg(kind + 1).arg(serial, 7, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += body[i].digitValue() * (i % 2 == 0 ? 3 : 7);
    return body + QString::number(sum % 10);
}

// `count` records of the third quarter of 2023 made from one row, serials 1 to count, each with
// its own TAJ and name, through one prepared statement.
inline void AddMany(store::Database& db, domain::CaseKind kind,
                    const domain::report::ReportRow& row, int count) {
    using domain::report::test::With;
    const QString table = QString::fromLatin1(domain::TablesOf(kind).cases.data());
    const QStringList columns = db.columnsOf(table);
    QVariantMap values = files::test::ToValues(With(With(row, "ev", "2023"), "negyed", "3"));
    values.insert(QStringLiteral("floppy"), QStringLiteral("0"));
    QVariantList bound;
    qsizetype serial = -1, taj = -1, nev = -1;
    for (const QString& c : columns) {
        QVariant v;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(c, Qt::CaseInsensitive) == 0)
                v = it.value();
        if (c == QLatin1String("sorszam"))
            serial = bound.size();
        else if (c == QLatin1String("taj"))
            taj = bound.size();
        else if (c == QLatin1String("nev"))
            nev = bound.size();
        bound << v;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    store::Transaction transaction(db);
    QSqlQuery insert = db.prepare(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1String(", "))));
    for (int i = 1; i <= count; ++i) {
        bound[serial] = i;
        bound[taj] = TajOf(int(kind), i);
        bound[nev] = QStringLiteral("Próba Személy %1").arg(i);
        store::Database::run(insert, bound);
    }
    transaction.commit();
}

// Fills a new database with the quarter.
inline void FillQuarter(store::Database& db) {
    using namespace files::test;
    using namespace domain::report::test;
    AddEmployer(db);
    AddMany(db, CaseKind::Incapacity, IncapacityRow(), kIncapacity);
    AddMany(db, CaseKind::Csed, CsedRow(), kChildcare);
    AddMany(db, CaseKind::Gyed, GyedRow(), kChildcare);
    for (CaseKind kind : domain::kAllCaseKinds) {
        AddPeriod(db, kind, "2023", 3, kind == CaseKind::Incapacity ? kIncapacity : kChildcare, 0);
        store::Transaction transaction(db);
        for (int i = 1; i <= kCorrections; ++i)
            AddCorrection(db, kind, "2023", "3", i, "2023", "3");
        transaction.commit();
    }
    for (const char* category : {"1", "2", "3"})
        AddHavi(db, With(HaviRow("202309"), "FOGL_JELL", category), "0");
}

} // namespace dornave::bench
