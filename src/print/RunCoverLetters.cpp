/*
 * Gathers the employer data, the period text and, for a quarter, the record counts of the three
 * kinds, then hands them to the letter builders, which get plain values and no database.
 */
#include "print/RunCoverLetters.h"

#include "store/CaseRepository.h"
#include "store/MasterDataRepository.h"

namespace dornave::print {

namespace {

using domain::CaseKind;

// The braces fill QuarterlyCounts by position: count() goes to newRecords and correctionCount() to
// deletionRecords.
QuarterlyCounts CountsOf(store::Database& db, CaseKind kind, const QString& ev,
                         const QString& negyed) {
    const store::CaseRepository cases(db, kind);
    return {cases.count(ev, negyed), cases.correctionCount(ev, negyed)};
}

} // namespace

std::vector<NamedLetter> RunCoverLetters(store::Database& db, int year, ReportPeriod period,
                                         int number, const QDateTime& now) {
    // Without a master data record the letters are still made, with empty employer fields.
    const auto master = store::MasterDataRepository(db).first();
    const store::MasterData m = master.value_or(store::MasterData{});
    const Employer torzs{m.ado, m.nyilv_szam, m.ksh_szam, m.nev, m.cim};
    const QString evek = PeriodText(year, period, number);
    std::vector<NamedLetter> letters;
    if (period == ReportPeriod::Quarter) {
        // The counts are looked up with unpadded numbers: the first quarter of 2024 is "2024" and
        // "1".
        const QString ev = QString::number(year);
        const QString negyed = QString::number(number);
        letters.push_back({QStringLiteral("kisero_negyedeves"),
                           QuarterlyCoverLetter({torzs, year, evek,
                                                 CountsOf(db, CaseKind::Incapacity, ev, negyed),
                                                 CountsOf(db, CaseKind::Csed, ev, negyed),
                                                 CountsOf(db, CaseKind::Gyed, ev, negyed), now})});
    }
    // Outside the quarter branch, so it is added for both periods and comes last.
    letters.push_back(
        {QStringLiteral("kisero_havi"), MonthlyCoverLetter({torzs, year, evek, now.date()})});
    return letters;
}

} // namespace dornave::print
