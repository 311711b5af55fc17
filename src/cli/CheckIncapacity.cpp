/*
 * Makes the functions that check stored incapacity records row by row and report in JSON. Each
 * factory builds its row reader once from the query's columns and keeps it in the returned
 * function, which turns a row into a record, runs the domain check on it and adds the findings to
 * the caller's object. The returned bool is the verdict on the record.
 */
#include "cli/CaseChecks.h"
#include "domain/incapacity/ExpectedSickPay.h"
#include "domain/incapacity/IncapacityCheck.h"
#include "store/IncapacityRecords.h"

namespace dornave::cli {

namespace {

// A missing amount becomes JSON null, so it cannot be taken for an amount of 0.
QJsonValue Amount(const std::optional<std::int64_t>& amount) {
    return amount ? QJsonValue(qint64(*amount)) : QJsonValue(QJsonValue::Null);
}

} // namespace

RowCheck CheckIncapacity(store::Database&, const store::RowValues& columns) {
    return [read = store::IncapacityRowReader(columns)](const store::RowValues& row,
                                                        JsonObject& json) {
        const domain::IncapacityCheckResult result = domain::CheckIncapacityRecord(read(row));
        json.add(QStringLiteral("storable"), result.storable)
            .add(QStringLiteral("lines"), result.lines);
        return result.storable;
    };
}

RowCheck IncapacityAmounts(store::Database&, const store::RowValues& columns) {
    return [read = store::IncapacityRowReader(columns)](const store::RowValues& row,
                                                        JsonObject& json) {
        const domain::IncapacityRecord record = read(row);
        // A record without the amount is checked with an empty text, not with "0".
        const std::string gross =
            record.tp_osszeg ? std::to_string(*record.tp_osszeg) : std::string();
        const domain::ExpectedSickPayResult result =
            domain::CheckExpectedSickPay(record, gross, std::nullopt);
        json.add(QStringLiteral("expected"), Amount(result.expected))
            .add(QStringLiteral("lower"), Amount(result.lower))
            .add(QStringLiteral("upper"), Amount(result.upper))
            .add(QStringLiteral("warnings"), result.warnings);
        return result.warnings.empty();
    };
}

} // namespace dornave::cli
