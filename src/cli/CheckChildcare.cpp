// check|amounts csed|gyed: the full record check and the amount checks of stored CSED and GYED/ÖFD
// records, each record loaded as the entry form loads it for modification.
#include "cli/CaseChecks.h"
#include "domain/childcare/AmountChecks.h"
#include "domain/childcare/EntryFieldRules.h"
#include "domain/childcare/RecordCheck.h"
#include "store/ChildcareRecords.h"
#include "store/QtText.h"

namespace dornave::cli {

namespace {

namespace dc = domain::childcare;

JsonObject VerdictJson(const dc::FieldOutcome& outcome) {
    JsonObject json;
    json.add(QStringLiteral("verdict"), ToQString(dc::VerdictName(outcome.verdict)))
        .add(QStringLiteral("messages"), outcome.messages);
    return json;
}

bool ReportCheck(const dc::ChildcareRecord& rec, JsonObject& json) {
    const dc::RecordCheckResult result = dc::CheckChildcareRecord(rec);
    json.add(QStringLiteral("storable"), result.storable())
        .add(QStringLiteral("lines"), result.lines)
        .add(QStringLiteral("yellow"), result.yellow);
    return result.storable();
}

// As leaving the amount fields would; a question counts as passed, for the user may go on.
bool ReportAmounts(const dc::ChildcareRecord& rec, JsonObject& json) {
    const dc::FieldOutcome whole = dc::OutcomeOf(dc::CheckWholePeriodAmount(rec));
    json.add(QStringLiteral("teljossz"), VerdictJson(whole));
    bool passed = !whole.refused();
    if (rec.key.ev < 2009) {
        const dc::FieldOutcome quarter = dc::OutcomeOf(dc::CheckQuarterAmount(rec));
        json.add(QStringLiteral("osszeg"), VerdictJson(quarter));
        passed = passed && !quarter.refused();
    } else {
        json.add(QStringLiteral("osszeg"), QJsonValue::Null);
    }
    return passed;
}

// A report of records read from the rows of one query.
RowCheck Checking(const store::RowValues& columns, dc::ChildcareKind kind,
                  bool (*report)(const dc::ChildcareRecord&, JsonObject&)) {
    return [read = store::ChildcareRowReader(columns, kind), report](
               const store::RowValues& row, JsonObject& json) { return report(read(row), json); };
}

} // namespace

RowCheck CheckCsed(store::Database&, const store::RowValues& columns) {
    return Checking(columns, dc::ChildcareKind::Csed, ReportCheck);
}

RowCheck CheckGyed(store::Database&, const store::RowValues& columns) {
    return Checking(columns, dc::ChildcareKind::Gyed, ReportCheck);
}

RowCheck CsedAmounts(store::Database&, const store::RowValues& columns) {
    return Checking(columns, dc::ChildcareKind::Csed, ReportAmounts);
}

RowCheck GyedAmounts(store::Database&, const store::RowValues& columns) {
    return Checking(columns, dc::ChildcareKind::Gyed, ReportAmounts);
}

} // namespace dornave::cli
