#include "cli/CaseChecks.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "domain/common/CaseKind.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/StoreError.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <tuple>

namespace dornave::cli {

namespace {

using domain::CaseKind;

struct CaseKindChecks {
    const char* name;
    CaseKind kind;
    CaseCheck check;
    CaseCheck amounts;
};

const CaseKindChecks kKinds[] = {
    // Each case kind's module adds its line here.
    {"incapacity", CaseKind::Incapacity, CheckIncapacity, IncapacityAmounts},
    {"csed", CaseKind::Csed, CheckCsed, CsedAmounts},
    {"gyed", CaseKind::Gyed, CheckGyed, GyedAmounts},
};

const CaseKindChecks* FindKind(const QString& name) {
    const auto found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                    [&](const CaseKindChecks& k) { return name == k.name; });
    return found == std::end(kKinds) ? nullptr : found;
}

int Usage(CliContext& ctx, const QString& command) {
    QStringList kinds;
    for (const CaseKindChecks& k : kKinds)
        kinds << QString::fromLatin1(k.name);
    ctx.err << "Használat: dornave-cli [--db FÁJL] " << command << ' ' << kinds.join(u'|')
            << " (ÉV NEGYEDÉV SORSZÁM | --all)\n";
    return kUsage;
}

struct Key {
    QString ev;
    QString negyed;
    int sorszam = 0;
};

std::optional<Key> ParseKey(const QStringList& args) {
    static const QRegularExpression year(QStringLiteral("^\\d{4}$"));
    static const QRegularExpression quarter(QStringLiteral("^[1-4]$"));
    static const QRegularExpression serial(QStringLiteral("^\\d{1,9}$"));
    if (args.size() != 3 || !year.match(args[0]).hasMatch() || !quarter.match(args[1]).hasMatch() ||
        !serial.match(args[2]).hasMatch())
        return std::nullopt;
    return Key{args[0], args[1], args[2].toInt()};
}

bool InKeyOrder(const store::Row& a, const store::Row& b) {
    const auto key = [](const store::Row& r) {
        return std::make_tuple(r.value("ev").toString(), r.value("negyed").toString(),
                               r.value("sorszam").toLongLong());
    };
    return key(a) < key(b);
}

// Every record of the kind, one object per line with its key in front.
int CheckAll(CliContext& ctx, store::Database& db, CaseKind kind, CaseCheck check) {
    QList<store::Row> rows = store::CaseRepository(db, kind).all();
    std::stable_sort(rows.begin(), rows.end(), InKeyOrder);
    bool allPassed = true;
    for (const store::Row& row : rows) {
        JsonObject json;
        json.add(QStringLiteral("ev"), row.value("ev").toString())
            .add(QStringLiteral("negyed"), row.value("negyed").toString())
            .add(QStringLiteral("sorszam"), row.value("sorszam").toLongLong());
        allPassed = check(db, row, json) && allPassed;
        ctx.out << json.text() << '\n';
    }
    return allPassed ? kSuccess : kRefused;
}

int CheckOne(CliContext& ctx, store::Database& db, CaseKind kind, CaseCheck check, const Key& key) {
    const QList<store::Row> rows =
        store::CaseRepository(db, kind).find(key.ev, key.negyed, key.sorszam);
    if (rows.isEmpty()) {
        ctx.err << "Nincs ilyen tétel!\n";
        return kRefused;
    }
    JsonObject json;
    const bool passed = check(db, rows.first(), json);
    ctx.out << json.text() << '\n';
    return passed ? kSuccess : kRefused;
}

// check|amounts KIND (YEAR QUARTER SERIAL | --all)
int RunCaseCheck(CliContext& ctx, const QString& command, CaseCheck CaseKindChecks::*which) {
    const CaseKindChecks* kind = ctx.args.isEmpty() ? nullptr : FindKind(ctx.args.first());
    const QStringList rest = ctx.args.mid(1);
    const bool all = rest == QStringList{QStringLiteral("--all")};
    const std::optional<Key> key = all ? std::nullopt : ParseKey(rest);
    if (!kind || (!all && !key))
        return Usage(ctx, command);
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    try {
        const CaseCheck check = kind->*which;
        return all ? CheckAll(ctx, db, kind->kind, check)
                   : CheckOne(ctx, db, kind->kind, check, *key);
    } catch (const store::StoreError& e) {
        ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
}

} // namespace

int CmdCheck(CliContext& ctx) {
    return RunCaseCheck(ctx, QStringLiteral("check"), &CaseKindChecks::check);
}

int CmdAmounts(CliContext& ctx) {
    return RunCaseCheck(ctx, QStringLiteral("amounts"), &CaseKindChecks::amounts);
}

} // namespace dornave::cli
