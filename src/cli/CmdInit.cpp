/*
 * Creates the database at the configured path, or at the path of --db, and prints where it is. It
 * calls create() itself because WithDatabase would first open a database that need not exist yet;
 * for that reason it also handles StoreError on its own.
 */
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "store/Database.h"
#include "store/StoreError.h"

namespace dornave::cli {

namespace {

// Creates the empty database of the system at the configured path.
int Init(CliContext& ctx) {
    if (!ctx.args.isEmpty())
        return ctx.usage();
    const store::StoreSettings settings = SettingsFor(ctx);
    store::Database db;
    try {
        db.create(settings.dbPath, settings.password);
    } catch (const store::StoreError& e) {
        ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
    ctx.out << "Az adatbázis elkészült: " << db.path() << '\n';
    return kSuccess;
}

} // namespace

const Command kInitCommand{
    QStringLiteral("init"),
    QStringLiteral("init"),
    QStringLiteral("Létrehozza az üres adatbázist a beállított helyen."),
    {},
    Init,
};

} // namespace dornave::cli
