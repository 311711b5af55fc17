#pragma once

#include "domain/common/CaseKind.h"
#include "domain/lists/ListFilter.h"
#include "print/BandedReport.h"

#include <QDateTime>

namespace dornave::store {
class Database;
}

namespace dornave::print {

// The note on the incapacity list and window about the rates of cases begun before the change.
inline const QString kRateNote =
    QStringLiteral("*2009.08.01-je előtt kezdődött eseteknél  (60% -> 50%) , (70% -> 60%) , "
                   "(KÓRHÁZI 60% -> KÓRHÁZI 50%)");

// Tqlista, Tqlista2, Tqlista3: the landscape list of a kind's case records that the filter
// selects, in the order chosen, under the employer's name and registration number; "Szűrt
// lista" when a condition was ticked.
BandedReport CaseListReport(store::Database& db, domain::CaseKind kind,
                            const domain::lists::ListFilter& filter, domain::lists::ListOrder order,
                            const QDateTime& printedAt);

} // namespace dornave::print
