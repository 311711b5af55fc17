/*
 * Prints a plain-text summary of the configured database, from its path to its row counts. Each
 * step writes to ctx.out as it goes, so a StoreError partway leaves the earlier lines standing and
 * WithDatabase adds the message and status. Absent tables are reported as such instead of ending
 * the command.
 */
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "store/CaseTables.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/StructureUpgrade.h"

namespace dornave::cli {

namespace {

void PrintStructure(CliContext& ctx, store::Database& db) {
    QStringList missing;
    for (store::Upgrade u : store::StructureUpgrade(db).missing())
        missing << store::UpgradeName(u);
    ctx.out << "Szerkezet: "
            << (missing.isEmpty() ? QStringLiteral("naprakész")
                                  : QStringLiteral("hiányzó szerkezetváltozások: ") +
                                        missing.join(QLatin1String(", ")))
            << '\n';
}

void PrintOpenPeriods(CliContext& ctx, store::Database& db) {
    ctx.out << "Nyitott időszakok:\n";
    for (domain::CaseKind kind : domain::kAllCaseKinds) {
        ctx.out << "  " << store::DisplayNameOf(kind) << ": ";
        // Tested before the log is read, so a database that lacks one kind's log still gets lines
        // for the other kinds.
        if (!db.hasTable(store::TablesFor(kind).log)) {
            ctx.out << "nincs napló tábla\n";
            continue;
        }
        const auto open = store::PeriodLogRepository(db, kind).qEv();
        // Without an open period qEv() gives an empty result, which must not be dereferenced.
        if (open)
            ctx.out << QString::fromStdString(open->ev) << '/' << open->negyed
                    << ", utolsó sorszám: " << open->sorszam << '\n';
        else
            ctx.out << "nincs nyitott időszak\n";
    }
}

void PrintCounts(CliContext& ctx, store::Database& db) {
    ctx.out << "Rekordok száma:\n";
    // Goes by the program's own table list, not by the tables found in the database, so a missing
    // one gets a line and an extra one does not.
    for (const store::TableDef& table : store::Tables()) {
        const QString name = QString::fromLatin1(table.name);
        ctx.out << "  " << name << ": ";
        // A table name cannot be bound as an SQL parameter, so it goes into the statement text as
        // a quoted identifier.
        if (db.hasTable(name))
            ctx.out << db.scalar(QStringLiteral("SELECT count(*) FROM %1")
                                     .arg(store::QuoteIdentifier(name)))
                           .toInt()
                    << '\n';
        else
            ctx.out << "nincs ilyen tábla\n";
    }
}

// The database path, which structure upgrades it lacks, the open period of each case kind and
// the row count of every table.
int Info(CliContext& ctx) {
    if (!ctx.args.isEmpty())
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::Plain, [&ctx](store::Database& db) {
        ctx.out << "Adatbázis: " << db.path() << '\n';
        PrintStructure(ctx, db);
        PrintOpenPeriods(ctx, db);
        PrintCounts(ctx, db);
        return kSuccess;
    });
}

} // namespace

const Command kInfoCommand{
    QStringLiteral("info"),
    QStringLiteral("info"),
    QStringLiteral("Kiírja az adatbázis helyét, hiányzó szerkezetváltozásait, az esetfajták "
                   "nyitott időszakát és a táblák sorainak számát."),
    {},
    Info,
};

} // namespace dornave::cli
