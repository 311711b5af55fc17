/*
 * Runs two upkeep jobs on the configured database: adding missing unique keys, and replacing
 * reference tables from another file. Both run inside WithDatabase, which handles a StoreError
 * that ends the job. They report differently: the key job returns outcomes that are printed
 * afterwards, while the refresh sends its log lines through a callback as it runs.
 */
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "store/Database.h"
#include "store/Maintenance.h"
#include "store/OlderDatabase.h"
#include "store/StoreError.h"

#include <memory>

namespace dornave::cli {

namespace {

// Indexelés: one line per table, as the window's status buttons show it.
int RunIndex(CliContext& ctx) {
    if (!ctx.args.isEmpty())
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::AsWindow, [&ctx](store::Database& db) {
        // One failed key does not stop the loop: the other tables are still listed, and the status
        // becomes 1 at the end.
        bool allDone = true;
        for (const store::IndexOutcome& o : store::AddUniqueKeys(db)) {
            ctx.out << o.key->table << ": ";
            switch (o.state) {
            case store::IndexOutcome::State::Present:
                ctx.out << "kész (már megvolt)\n";
                break;
            case store::IndexOutcome::State::Added:
                ctx.out << "kész\n";
                break;
            case store::IndexOutcome::State::Failed:
                PrintMessage(ctx, domain::Caption::Hiba, o.reason);
                allDone = false;
                break;
            }
        }
        return allDone ? kSuccess : kRefused;
    });
}

// Frissítés: the refresh log, line by line.
int RunRefresh(CliContext& ctx) {
    if (ctx.args.size() != 1)
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::AsWindow, [&ctx](store::Database& db) {
        // Opened with the configured password, the same as the main database. A failure here
        // throws before the refresh is started.
        const auto reference =
            store::OlderDatabase::Open(ctx.args.first(), SettingsFor(ctx).password);
        store::RefreshEvents events;
        // Set before the call, as the refresh reports through it; it writes to ctx.out at once, so
        // lines logged before a failure remain.
        events.logged = [&ctx](const QString& line) { ctx.out << line << '\n'; };
        store::RefreshReferenceTables(db, *reference, events);
        return kSuccess;
    });
}

} // namespace

const Command kIndexCommand{
    QStringLiteral("index"),
    QStringLiteral("index"),
    QStringLiteral("Létrehozza az időszaknaplók és az esettáblák hiányzó egyedi kulcsait "
                   "(Indexelés), táblánként kiírja az eredményt; előtte mentés készül."),
    {},
    RunIndex,
};

const Command kRefreshCommand{
    QStringLiteral("refresh"),
    QStringLiteral("refresh FÁJL"),
    QStringLiteral("A segédtáblákat (FEOR, teaor_2007, tarsul_2007) a törzsadatbázis (Jet 4.0 "
                   "vagy a program saját formájú) FÁJL tábláira cseréli (Frissítés), "
                   "táblánként egy tranzakcióban; előtte mentés készül."),
    {},
    RunRefresh,
};

} // namespace dornave::cli
