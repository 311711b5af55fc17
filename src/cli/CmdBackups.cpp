/*
 * Lists the database's backups and restores one of them by name. The listing works from the
 * configured path alone, while the restore opens the database first and runs inside WithDatabase,
 * which turns a StoreError into a shown message and an exit status.
 */
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "store/Restore.h"
#include "store/StoreError.h"

#include <QDir>
#include <QFileInfo>

namespace dornave::cli {

namespace {

// Defined above kRestoreCommand, which copies it into its options: objects of one source file are
// initialised in their order of definition.
const QCommandLineOption kYes(QStringLiteral("yes"),
                              QStringLiteral("Megerősíti a visszatöltést (kötelező)."));

// The backups of the configured database, newest first; the database itself need not open.
int RunBackups(CliContext& ctx) {
    if (!ctx.args.isEmpty())
        return ctx.usage();
    const QString dbPath = QFileInfo(SettingsFor(ctx).dbPath).absoluteFilePath();
    const QList<store::BackupFile> backups = store::ListBackups(dbPath);
    // Only for display: ListBackups gets the database path, not this folder.
    const QString folder = QDir::toNativeSeparators(
        QFileInfo(dbPath).absoluteDir().filePath(QStringLiteral("mentes")));
    if (backups.isEmpty()) {
        ctx.out << "Nincs mentés: " << folder << '\n';
        return kSuccess;
    }
    ctx.out << "Mentések (" << folder << "), a legújabb elöl:\n";
    for (const store::BackupFile& b : backups)
        ctx.out << b.madeAt.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")) << "  " << b.reason
                << "  " << b.size << " bájt  " << b.name << '\n';
    return kSuccess;
}

int RunRestore(CliContext& ctx) {
    // Without --yes the command ends as wrong usage before the database is opened, so a half-typed
    // call replaces nothing.
    if (ctx.args.size() != 1 || !ctx.options.isSet(kYes))
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::AsWindow, [&ctx](store::Database& db) {
        // The path that comes back is cut to its file name for the closing message. A StoreError
        // skips that message and ends in WithDatabase.
        const QString safety =
            store::RestoreBackup(db, ctx.args.first(), SettingsFor(ctx).password);
        PrintMessage(ctx, QString(), store::RestoreDoneText(QFileInfo(safety).fileName()));
        return kSuccess;
    });
}

} // namespace

const Command kBackupsCommand{
    QStringLiteral("backups"),
    QStringLiteral("backups"),
    QStringLiteral("Kiírja az adatbázis automatikus mentéseit (mentes/): időpont, ok, méret, név."),
    {},
    RunBackups,
};

const Command kRestoreCommand{
    QStringLiteral("restore"),
    QStringLiteral("restore NÉV --yes"),
    QStringLiteral("Visszatölti a NÉV nevű mentést (lásd: backups); előbb ellenőrzi, és az "
                   "adatbázis mostani állapotáról is mentés készül."),
    {kYes},
    RunRestore,
};

} // namespace dornave::cli
