#include "store/CaseTables.h"
#include "store/Schema.h"

namespace dornave::store {

namespace {

// One row per case record, with the period of its correction entry when it has one. A record has
// at most one entry; should there be more, the latest period is shown. The entry's serial is text
// and is compared as a number.
QString CaseListView(domain::CaseKind kind) {
    const CaseTables tables = TablesFor(kind);
    const QString entry = QStringLiteral("(SELECT k.%1 FROM %2 AS k WHERE k.ev = t.ev AND "
                                         "k.negyed = t.negyed AND CAST(k.sorszam AS INTEGER) = "
                                         "t.sorszam ORDER BY k.k_ev DESC, k.k_nev DESC LIMIT 1)");
    const QString& corrections = tables.corrections;
    return QStringLiteral(
               "CREATE VIEW %1 AS\nSELECT t.*,\n  %2 AS k_ev,\n  %3 AS k_nev\nFROM %4 AS t")
        .arg(tables.list, entry.arg(QStringLiteral("k_ev"), corrections),
             entry.arg(QStringLiteral("k_nev"), corrections), tables.cases);
}

// A ratio of the monthly statistics: numerator / (sum of the divisors given). The divisors
// "@napok" and "@munkanapok" stand for the calendar days and the Monday-to-Friday days of the
// month.
struct Ratio {
    const char* column;
    const char* numerator;
    const char* divisor[2];
};

const Ratio kHaviStat[] = {
    {"OSSZ_NAP", "OSSZ_NAP", {"@napok"}},
    {"TPESETNAP", "OSSZ_NAP", {"OSSZ_KE", "OSSZ_AE"}},
    {"TPKIAD", "OSSZ_FT", {"OSSZ_NAP"}},
    {"GYAPOSSZ_NAP", "GYAP_NAP", {"@napok"}},
    {"GYAPESETNAP", "GYAP_NAP", {"GYAP_KE", "GYAP_AE"}},
    {"GYAPKIAD", "GYAP_FT", {"GYAP_NAP"}},
    {"BTP_NAP", "BTP_NAP", {"@napok"}},
    {"BTPESETNAP", "BTP_NAP", {"BTP_KE", "BTP_AE"}},
    {"BTPKIAD", "BTP_FT", {"BTP_NAP"}},
    {"EGYEB_NAP", "EGYEB_NAP", {"@napok"}},
    {"EGYEBESETNAP", "EGYEB_NAP", {"EGYEB_KE", "EGYEB_AE"}},
    {"EGYEBKIAD", "EGYEB_FT", {"EGYEB_NAP"}},
    {"PASSZ_NAP", "PASSZ_NAP", {"@napok"}},
    {"PASSZESETNAP", "PASSZ_NAP", {"PASSZ_KE", "PASSZ_AE"}},
    {"PASSZKIAD", "PASSZ_FT", {"PASSZ_NAP"}},
    {"MUNKABETEG", "BSZ_MNAP", {"@munkanapok"}},
    {"BET_ESETNAP", "BSZ_NAP", {"BSZ_TPFN", "BSZ_TPF"}},
    {"BET_KIADAS", "BSZ_FT", {"BSZ_NAP"}},
    {"TGY_ATL", "TGY_OSSZN", {"@napok"}},
    {"TGYS_KIADAS", "TGY_OSSZFT", {"TGY_OSSZN"}},
    {"TGYS_IGKIAD", "TGY_OSSZFT", {"TGY_TOSSZ"}},
    {"GYD_NAP", "GYD_NAP", {"@napok"}},
    {"GYED_KIADAS", "GYD_FT", {"GYD_NAP"}},
    {"GYED_IGKIAD", "GYD_FT", {"GYD_TENY"}},
};

// A counter as a number; an empty or missing counter counts as 0.
QString Counter(const char* column) {
    const QString name = QLatin1String(column);
    if (name == QLatin1String("@napok"))
        return QStringLiteral("coalesce(honap_napjai, 0)");
    if (name == QLatin1String("@munkanapok"))
        return QStringLiteral("coalesce(honap_munkanapjai, 0)");
    return QStringLiteral("coalesce(CAST(%1 AS INTEGER), 0)").arg(QuoteIdentifier(name));
}

QString HaviStatView() {
    QStringList columns{QStringLiteral("TARGYHO"), QStringLiteral("FOGL_JELL")};
    for (const Ratio& r : kHaviStat) {
        QStringList divisor;
        for (const char* d : r.divisor)
            if (d)
                divisor << Counter(d);
        const QString div = divisor.join(QLatin1String(" + "));
        columns << QStringLiteral(
                       "CASE WHEN %1 = 0 THEN 0.0 ELSE round(1.0 * %2 / (%1), 2) END AS %3")
                       .arg(div, Counter(r.numerator),
                            QuoteIdentifier(QString::fromLatin1(r.column)));
    }
    // Days 29.. of the month fall on the weekdays of days 1.. (four whole weeks before them).
    QStringList lateWeekdays;
    for (int i = 0; i < 3; ++i)
        lateWeekdays << QStringLiteral(
                            "(honap_napjai > %1 AND (elso_nap_hete + %2) % 7 BETWEEN 1 AND 5)")
                            .arg(28 + i)
                            .arg(i);
    return QStringLiteral(
               "CREATE VIEW havi_stat AS\nSELECT %1\nFROM (\n"
               "  SELECT *, 20 + %2 AS honap_munkanapjai\n  FROM (\n"
               "    SELECT *,\n"
               "      CAST(strftime('%d', honap_eleje, '+1 month', '-1 day') AS INTEGER) AS "
               "honap_napjai,\n"
               "      CAST(strftime('%w', honap_eleje) AS INTEGER) AS elso_nap_hete\n"
               "    FROM (SELECT *, date(substr(TARGYHO, 1, 4) || '-' || substr(TARGYHO, 5, 2) || "
               "'-01') AS honap_eleje FROM havi)))")
        .arg(columns.join(QLatin1String(",\n  ")), lateWeekdays.join(QLatin1String(" + ")));
}

} // namespace

QStringList CreateViewStatements() {
    QStringList views;
    for (domain::CaseKind kind : domain::kAllCaseKinds)
        views << CaseListView(kind);
    views << HaviStatView();
    return views;
}

} // namespace dornave::store
