#include "cli/CliDatabase.h"

#include "cli/Messages.h"
#include "store/Database.h"
#include "store/StoreError.h"

namespace dornave::cli {

store::StoreSettings SettingsFor(const CliContext& ctx) {
    store::StoreSettings settings = store::StoreSettings::Load();
    if (!ctx.dbPath.isEmpty())
        settings.dbPath = ctx.dbPath;
    return settings;
}

int ExitCodeFor(const store::StoreError& error) {
    return ExitCodeFor(error.reason());
}

int ExitCodeFor(store::StoreError::Reason reason) {
    switch (reason) {
    case store::StoreError::Reason::Missing:
    case store::StoreError::Reason::NotADatabase:
    case store::StoreError::Reason::Damaged:
        return kUsage;
    default:
        return kRefused;
    }
}

std::optional<int> OpenDatabase(CliContext& ctx, store::Database& db) {
    const store::StoreSettings settings = SettingsFor(ctx);
    try {
        db.open(settings.dbPath, settings.password);
    } catch (const store::StoreError& e) {
        ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
    return std::nullopt;
}

int WithDatabase(CliContext& ctx, FailureShown shown,
                 const std::function<int(store::Database& db)>& work) {
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    try {
        return work(db);
    } catch (const store::StoreError& e) {
        if (shown == FailureShown::AsWindow)
            PrintMessage(ctx, domain::Caption::Hiba, e.message());
        else
            ctx.err << e.message() << '\n';
        return ExitCodeFor(e);
    }
}

} // namespace dornave::cli
