#include "cli/CaseArgs.h"
#include "cli/CaseChecks.h"
#include "cli/CheckMonthly.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "domain/common/CaseKind.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/RowValues.h"
#include "store/StoreError.h"

#include <algorithm>
#include <optional>

namespace dornave::cli {

namespace {

using domain::CaseKind;

const char* const kKeyColumns[] = {"ev", "negyed", "sorszam"};

// Every record of the kind, one object per line with its key in front.
int CheckAll(HeldOutput& out, store::Database& db, CaseKind kind, CaseCheck check) {
    bool allPassed = true;
    std::optional<RowCheck> checkRow;
    std::optional<store::ColumnPositions> keyAt;
    store::CaseRepository(db, kind).inKeyOrder([&](const store::RowValues& row) {
        if (!checkRow) {
            checkRow = check(db, row);
            keyAt.emplace(row, kKeyColumns);
        }
        const store::MappedRow key(*keyAt, row);
        JsonObject json;
        json.add(QStringLiteral("ev"), QString::fromStdString(key.text(0)))
            .add(QStringLiteral("negyed"), QString::fromStdString(key.text(1)))
            .add(QStringLiteral("sorszam"), qint64(key.integer(2)));
        allPassed = (*checkRow)(row, json) && allPassed;
        out.line(json.text());
    });
    return allPassed ? kSuccess : kRefused;
}

int CheckOne(CliContext& ctx, store::Database& db, CaseKind kind, CaseCheck check,
             const domain::RecordKey& key) {
    const QList<store::Row> rows = store::CaseRepository(db, kind).find(key);
    if (rows.isEmpty()) {
        ctx.err << "Nincs ilyen tétel!\n";
        return kRefused;
    }
    const store::RecordValues row(rows.first());
    JsonObject json;
    const bool passed = check(db, row)(row, json);
    ctx.out << json.text() << '\n';
    return passed ? kSuccess : kRefused;
}

// One case record named by its key, or every record of the kind when the key is empty.
template <CaseKind kKind, CaseCheck kCheck>
int CheckCases(CliContext& ctx, const QStringList& keyArgs) {
    const std::optional<domain::RecordKey> key =
        keyArgs.isEmpty() ? std::nullopt : ParseKey(keyArgs);
    if (!keyArgs.isEmpty() && !key)
        return ctx.usage();
    if (key)
        return WithDatabase(ctx, FailureShown::Plain, [&](store::Database& db) {
            return CheckOne(ctx, db, kKind, kCheck, *key);
        });
    return WithDatabaseCheckedAside(
        ctx, FailureShown::Plain,
        [&](store::Database& db, HeldOutput& out) { return CheckAll(out, db, kKind, kCheck); });
}

// What `check` or `amounts` does for one kind of record, given the key arguments after the kind
// (none for --all).
using KindRun = int (*)(CliContext& ctx, const QStringList& keyArgs);

struct CheckKind {
    const char* name;
    const char* key;    // the key's arguments in the usage line
    qsizetype keyCount; // how many arguments the key has
    KindRun check;
    KindRun amounts; // null where the kind has no amounts to check
};

const CheckKind kKinds[] = {
    // Each kind's module adds its line here.
    {"incapacity", kCaseKey, 3, CheckCases<CaseKind::Incapacity, CheckIncapacity>,
     CheckCases<CaseKind::Incapacity, IncapacityAmounts>},
    {"csed", kCaseKey, 3, CheckCases<CaseKind::Csed, CheckCsed>,
     CheckCases<CaseKind::Csed, CsedAmounts>},
    {"gyed", kCaseKey, 3, CheckCases<CaseKind::Gyed, CheckGyed>,
     CheckCases<CaseKind::Gyed, GyedAmounts>},
    {"monthly", kMonthlyKey, 2, CheckMonthly, nullptr},
};

// The usage after the command name: the kinds that have the run, grouped by their key.
QString Synopsis(KindRun CheckKind::*run) {
    QStringList alternatives;
    QStringList names;
    for (qsizetype i = 0; i < std::ssize(kKinds); ++i) {
        const CheckKind& kind = kKinds[i];
        if (!(kind.*run))
            continue;
        names << QString::fromLatin1(kind.name);
        const bool lastOfKey = i + 1 == std::ssize(kKinds) ||
                               QLatin1String(kKinds[i + 1].key) != QLatin1String(kind.key);
        if (lastOfKey) {
            alternatives << names.join(u'|') + QStringLiteral(" (") + QString::fromUtf8(kind.key) +
                                QStringLiteral(" | --all)");
            names.clear();
        }
    }
    return alternatives.join(QStringLiteral(" | "));
}

const QCommandLineOption kAll(QStringLiteral("all"),
                              QStringLiteral("A fajta minden rekordja, kulcsuk sorrendjében."));

// check|amounts KIND (KEY | --all)
int RunCheck(CliContext& ctx, KindRun CheckKind::*run) {
    const QString name = ctx.args.value(0);
    const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](const CheckKind& k) {
        return name == QLatin1String(k.name) && k.*run;
    });
    const bool all = ctx.options.isSet(kAll);
    if (kind == std::end(kKinds) || ctx.args.size() != (all ? 1 : 1 + kind->keyCount))
        return ctx.usage();
    return (kind->*run)(ctx, ctx.args.mid(1));
}

int Check(CliContext& ctx) {
    return RunCheck(ctx, &CheckKind::check);
}
int Amounts(CliContext& ctx) {
    return RunCheck(ctx, &CheckKind::amounts);
}

} // namespace

const Command kCheckCommand{
    QStringLiteral("check"),
    QStringLiteral("check ") + Synopsis(&CheckKind::check),
    QStringLiteral("Ellenőrzi a rekordot úgy, ahogy a rögzítő ablak tárolás előtt; "
                   "soronként egy JSON objektum."),
    {kAll},
    Check,
};

const Command kAmountsCommand{
    QStringLiteral("amounts"),
    QStringLiteral("amounts ") + Synopsis(&CheckKind::amounts),
    QStringLiteral("Ellenőrzi a rekord összegeit a jogszabályi értékekkel; soronként egy JSON "
                   "objektum."),
    {kAll},
    Amounts,
};

} // namespace dornave::cli
