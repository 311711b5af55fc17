/*
 * Checks stored monthly rows again and prints one JSON object for each. CheckMonthly tests the key
 * arguments before it calls WithDatabase, then CheckAll goes through the stored rows or CheckOne
 * looks up a single one. Both leave the work to Check, which fills the JSON object, and turn its
 * bool into kSuccess or kRefused.
 */
#include "cli/CheckMonthly.h"

#include "cli/CliDatabase.h"
#include "cli/JsonText.h"
#include "domain/monthly/Counters.h"
#include "domain/monthly/EntrySetup.h"
#include "domain/monthly/MonthlyChecks.h"
#include "store/Database.h"
#include "store/MonthlyRows.h"
#include "store/StoreError.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace dornave::cli {

namespace {

using namespace domain::monthly;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

JsonObject Run(const CheckRun& run) {
    QJsonArray lines;
    for (const std::string& line : run.lines)
        lines.append(QString::fromStdString(line));
    JsonObject json;
    json.add(QStringLiteral("status"), Text(StatusName(run.status)))
        .add(QStringLiteral("lines"), lines);
    return json;
}

// Adds what storing would find; true when both checks passed.
bool Check(const MonthlyRow& stored, JsonObject& json) {
    // The totals and both checks below use this prepared row, not the stored one, so the printed
    // totals can differ from those in the database.
    MonthlyRow row = PrepareEntry(stored.targyho, stored.fogl_jell, &stored).row;
    const MonthlyCheck check = CheckMonthlyRow(row);
    JsonObject totals;
    for (std::string_view total : kTotals)
        totals.add(Text(total), QString::fromStdString(row.text(total)));
    json.add(QStringLiteral("totals"), totals)
        .add(QStringLiteral("warnings"), Run(check.warnings))
        .add(QStringLiteral("errors"), Run(check.errors))
        .add(QStringLiteral("flag"), QString::fromLatin1(check.flag()));
    // A warnings run that is not Ok fails the row even when the errors run is Ok.
    return check.warnings.status == CheckStatus::Ok && check.errors.status == CheckStatus::Ok;
}

int CheckAll(CliContext& ctx, store::Database& db) {
    bool allPassed = true;
    for (const MonthlyRow& row : store::AllMonthlyRows(db)) {
        JsonObject json;
        json.add(QStringLiteral("TARGYHO"), QString::fromStdString(row.targyho))
            .add(QStringLiteral("FOGL_JELL"), QString::fromStdString(row.fogl_jell));
        // Check must stand to the left of &&: the other way round, rows after the first failure
        // would be skipped by the short circuit and printed with their key alone.
        allPassed = Check(row, json) && allPassed;
        ctx.out << json.text() << '\n';
    }
    return allPassed ? kSuccess : kRefused;
}

int CheckOne(CliContext& ctx, store::Database& db, const QStringList& key) {
    const auto row = store::FindMonthlyRow(db, key[0], key[1]);
    if (!row) {
        // A missing row gives only this message on err and no JSON on out.
        ctx.err << "Nincs ilyen tétel!\n";
        return kRefused;
    }
    JsonObject json;
    const bool passed = Check(*row, json);
    ctx.out << json.text() << '\n';
    return passed ? kSuccess : kRefused;
}

} // namespace

bool IsMonthlyKey(const QStringList& keyArgs) {
    // The month part is limited to 01 to 12: 202309 passes, 202313 does not.
    static const QRegularExpression month(QStringLiteral("^\\d{4}(0[1-9]|1[0-2])$"));
    static const QRegularExpression category(QStringLiteral("^[1-3]$"));
    return keyArgs.size() == 2 && month.match(keyArgs[0]).hasMatch() &&
           category.match(keyArgs[1]).hasMatch();
}

int CheckMonthly(CliContext& ctx, const QStringList& keyArgs) {
    // No key at all is valid and means all rows; a partial or malformed key is wrong usage.
    if (!keyArgs.isEmpty() && !IsMonthlyKey(keyArgs))
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::Plain, [&](store::Database& db) {
        return keyArgs.isEmpty() ? CheckAll(ctx, db) : CheckOne(ctx, db, keyArgs);
    });
}

} // namespace dornave::cli
