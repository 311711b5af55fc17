#include "cli/CaseChecks.h"
#include "domain/incapacity/ExpectedSickPay.h"
#include "domain/incapacity/IncapacityCheck.h"
#include "store/IncapacityRecordRow.h"

#include <QJsonArray>

namespace dornave::cli {

namespace {

QJsonArray Texts(const std::vector<std::string>& lines) {
    QJsonArray array;
    for (const std::string& line : lines)
        array.append(QString::fromStdString(line));
    return array;
}

QJsonValue Amount(const std::optional<std::int64_t>& amount) {
    return amount ? QJsonValue(qint64(*amount)) : QJsonValue(QJsonValue::Null);
}

} // namespace

CaseVerdict CheckIncapacity(store::Database&, const store::Row& row) {
    const domain::IncapacityCheckResult result =
        domain::CheckIncapacityRecord(store::IncapacityRecordFromRow(row));
    return {{{"storable", result.storable}, {"lines", Texts(result.lines)}}, result.storable};
}

CaseVerdict IncapacityAmounts(store::Database&, const store::Row& row) {
    const domain::IncapacityRecord record = store::IncapacityRecordFromRow(row);
    const std::string gross = record.tp_osszeg ? std::to_string(*record.tp_osszeg) : std::string();
    const domain::ExpectedSickPayResult result =
        domain::CheckExpectedSickPay(record, gross, std::nullopt);
    return {{{"expected", Amount(result.expected)},
             {"lower", Amount(result.lower)},
             {"upper", Amount(result.upper)},
             {"warnings", Texts(result.warnings)}},
            result.warnings.empty()};
}

} // namespace dornave::cli
