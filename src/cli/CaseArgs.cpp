/*
 * Turns command-line words into a case kind or a record key, and answers nullopt for words that do
 * not fit.
 */
#include "cli/CaseArgs.h"

#include <QRegularExpression>

#include <utility>

namespace dornave::cli {

std::optional<domain::CaseKind> CaseKindNamed(const QString& name) {
    using domain::CaseKind;
    // The comparison is case-sensitive: "csed" is found, "CSED" is not.
    for (const auto& [kind, text] :
         {std::pair{CaseKind::Incapacity, "incapacity"}, std::pair{CaseKind::Csed, "csed"},
          std::pair{CaseKind::Gyed, "gyed"}})
        if (name == QLatin1String(text))
            return kind;
    return std::nullopt;
}

std::optional<domain::RecordKey> ParseKey(const QStringList& args) {
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression quarter(QStringLiteral("^[1-4]$"));
    // Nine digits at most keep the number within int: 999999999 fits, while toInt would answer 0
    // for 9999999999.
    static const QRegularExpression serial(QStringLiteral("^\\d{1,9}$"));
    if (args.size() != 3 || !year.match(args[0]).hasMatch() || !quarter.match(args[1]).hasMatch() ||
        !serial.match(args[2]).hasMatch())
        return std::nullopt;
    return domain::RecordKey{args[0].toInt(), args[1].toInt(), args[2].toInt()};
}

} // namespace dornave::cli
