#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "store/Database.h"
#include "store/StoreError.h"

namespace dornave::cli {

// Creates the empty database of the system at the configured path.
int CmdInit(CliContext& ctx) {
    if (!ctx.args.isEmpty()) {
        ctx.err << "Használat: dornave-cli [--db FÁJL] init\n";
        return kUsage;
    }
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

} // namespace dornave::cli
