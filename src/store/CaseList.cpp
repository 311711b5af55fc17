/*
 * Turns a list filter into an SQL condition with bound values and runs it on the tables of one
 * case kind, as a count, a page of records or a streamed listing. All three get their condition
 * from the same function, so a count and the pages under one filter select by the same rule. Only
 * table, view and column names are written into the SQL text; the filter's values are bound.
 */
#include "store/CaseList.h"

#include "store/CaseTables.h"
#include "store/Database.h"

#include <QDate>

namespace dornave::store {

using domain::lists::ListFilter;
using domain::lists::ListOrder;

namespace {

struct Condition {
    QString where; // empty, or " WHERE …"
    QVariantList values;
};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QString Iso(const domain::Date& d) {
    return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())))
        .toString(Qt::ISODate);
}

// In the order of the page's check boxes.
Condition ConditionOf(domain::CaseKind kind, const ListFilter& f) {
    QStringList terms;
    Condition c;
    // The placeholders are positional, so a term and its value must be added together and in the
    // same order, or values would land on the wrong columns.
    const auto add = [&](const char* term, const QVariant& value) {
        terms << QLatin1String(term);
        c.values << value;
    };
    if (f.ev)
        add("ev = ?", Text(*f.ev));
    if (f.negyed)
        add("negyed = ?", Text(*f.negyed));
    if (f.sorszam)
        add("sorszam = ?", *f.sorszam);
    if (f.taj)
        add("taj = ?", Text(*f.taj));
    // Both bounds are exclusive: with 2024-01-01 to 2024-03-31 a case must start on 2024-01-02 or
    // later and end by 2024-03-30. ISO dates sort as text in date order.
    if (f.period) {
        const auto columns = domain::lists::PeriodColumnsOf(kind);
        terms << QStringLiteral("%1 > ?").arg(QLatin1String(columns.start))
              << QStringLiteral("%1 < ?").arg(QLatin1String(columns.end));
        c.values << Iso(f.period->first) << Iso(f.period->last);
    }
    if (f.bizt_jogv_tip)
        add("bizt_jogv_tip = ?", Text(*f.bizt_jogv_tip));
    if (f.ker_kat && kind == domain::CaseKind::Incapacity)
        add("ker_kat = ?", Text(*f.ker_kat));
    if (f.nevPrefix)
        add("begins_with(nev, ?) = 1", Text(*f.nevPrefix));
    if (!terms.isEmpty())
        c.where = QStringLiteral(" WHERE ") + terms.join(QLatin1String(" AND "));
    return c;
}

QString OrderBy(ListOrder order) {
    switch (order) {
    case ListOrder::None:
        break;
    case ListOrder::YearQuarterSerial:
        return QStringLiteral(" ORDER BY ev, negyed, sorszam");
    case ListOrder::NameTaj:
        // SQLite has no collation `hu` of its own; the connection must have it registered, as it
        // must the function begins_with used by the name filter.
        return QStringLiteral(" ORDER BY nev COLLATE hu, taj, ev, negyed, sorszam");
    case ListOrder::Taj:
        return QStringLiteral(" ORDER BY taj, ev, negyed, sorszam");
    }
    return {};
}

} // namespace

CaseList::CaseList(Database& db, domain::CaseKind kind) : db_(db), kind_(kind) {
    const CaseTables t = TablesFor(kind);
    cases_ = t.cases;
    list_ = t.list;
}

int CaseList::count(const ListFilter& filter) const {
    const Condition c = ConditionOf(kind_, filter);
    return db_.scalar(QStringLiteral("SELECT count(*) FROM %1%2").arg(cases_, c.where), c.values)
        .toInt();
}

QList<Row> CaseList::rows(const ListFilter& filter, int offset, int limit) const {
    Condition c = ConditionOf(kind_, filter);
    // LIMIT and OFFSET stand after the condition, so their values are bound last, limit first:
    // offset 40 with limit 20 gives the 41st to 60th match.
    c.values << limit << offset;
    return AllRows(db_.exec(
        QStringLiteral("SELECT * FROM %1%2 ORDER BY rowid LIMIT ? OFFSET ?").arg(cases_, c.where),
        c.values));
}

void CaseList::listahoz(const ListFilter& filter, ListOrder order,
                        const std::function<void(const Row&)>& each) const {
    const Condition c = ConditionOf(kind_, filter);
    // Without an order the view's rows come in the stored order of the case table they are read
    // from (a view has no rowid to sort on).
    QSqlQuery q = db_.exec(
        QStringLiteral("SELECT * FROM %1%2%3").arg(list_, c.where, OrderBy(order)), c.values);
    while (NextRow(q))
        each(q.record());
}

} // namespace dornave::store
