/*
 * Turns the command line into a ListFilter and prints the matching records as JSON lines. The kind
 * and the filter are both settled before the database is opened, so wrong usage does not touch it.
 * Rows are written as the store hands them over, so a StoreError partway leaves the earlier lines
 * in the output.
 */
#include "cli/CaseArgs.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Messages.h"
#include "store/CaseList.h"
#include "store/Database.h"
#include "store/StoreError.h"

#include <optional>

namespace dornave::cli {

namespace {

using domain::CaseKind;
using domain::lists::ListFilter;

const QCommandLineOption kName(QStringLiteral("name"),
                               QStringLiteral("A név eleje (kis- és nagybetű egyre megy)."),
                               QStringLiteral("ELEJE"));
const QCommandLineOption kTaj(QStringLiteral("taj"), QStringLiteral("TAJ szám."),
                              QStringLiteral("TAJ"));
const QCommandLineOption kYear(QStringLiteral("year"), QStringLiteral("Év."), QStringLiteral("ÉV"));
const QCommandLineOption kQuarter(QStringLiteral("quarter"), QStringLiteral("Negyedév."),
                                  QStringLiteral("NEGYEDÉV"));

// The options given, each at most once, as the list window's ticked conditions.
std::optional<ListFilter> FilterOf(const CliContext& ctx) {
    ListFilter filter;
    // Pairs each option with the filter member it fills, so a new condition needs one more pair
    // here and its option in kListCommand.
    for (const auto& [option, member] :
         {std::pair{&kYear, &ListFilter::ev}, std::pair{&kQuarter, &ListFilter::negyed},
          std::pair{&kTaj, &ListFilter::taj}, std::pair{&kName, &ListFilter::nevPrefix}}) {
        // An option given twice makes the whole filter fail, and RunList answers with the usage
        // line.
        const std::optional<QString> value = ctx.single(*option);
        if (!value)
            return std::nullopt;
        // single() gives an empty text for an option that was not given, so isSet() has to tell
        // that case from an empty value: with --year 2008 alone, only ev is assigned.
        if (ctx.options.isSet(*option))
            filter.*member = value->toStdString();
    }
    return filter;
}

JsonObject RowJson(const store::Row& row) {
    JsonObject json;
    // A null column becomes a JSON null instead of whatever its variant would convert to.
    for (int i = 0; i < row.count(); ++i)
        json.add(row.fieldName(i),
                 row.isNull(i) ? QJsonValue() : QJsonValue::fromVariant(row.value(i)));
    return json;
}

// The records of a kind that the list window's filters select, one JSON object per line in the
// window's order, with the period of their correction entry (k_ev, k_nev).
int RunList(CliContext& ctx) {
    const std::optional<CaseKind> kind =
        ctx.args.size() == 1 ? CaseKindNamed(ctx.args.first()) : std::nullopt;
    const std::optional<ListFilter> filter = FilterOf(ctx);
    if (!kind || !filter)
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::AsWindow, [&](store::Database& db) {
        store::CaseList(db, *kind).listahoz(
            *filter, domain::lists::ListOrder::None,
            [&ctx](const store::Row& row) { ctx.out << RowJson(row).text() << '\n'; });
        return kSuccess;
    });
}

} // namespace

const Command kListCommand{
    QStringLiteral("list"),
    QStringLiteral("list incapacity|csed|gyed [--name ELEJE] [--taj TAJ] [--year ÉV] "
                   "[--quarter NEGYEDÉV]"),
    QStringLiteral("A Kimutatás ablak szűrőivel kiválasztott tételek, soronként egy JSON "
                   "objektum, az ablak sorrendjében."),
    {kName, kTaj, kYear, kQuarter},
    RunList,
};

} // namespace dornave::cli
