/*
 * Imports the export file named by the one argument into the configured database and maps the
 * import's outcome to an exit status. A success prints nothing here; a refusal comes back as a
 * result with a severity and a message, while a StoreError is left to WithDatabase.
 */
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "store/Database.h"
#include "store/DosImport.h"
#include "store/StoreError.h"

#include <QDate>

namespace dornave::cli {

namespace {

using Outcome = store::DosImportResult::Outcome;

// The import window's "Indít" with its question answered Yes. 0 when imported, 1 when refused,
// 2 for wrong usage or a file that cannot be read.
int RunImportDos(CliContext& ctx) {
    if (ctx.args.size() != 1)
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::AsWindow, [&ctx](store::Database& db) {
        const store::DosImportResult result =
            store::ImportDosExport(db, ctx.args.first(), QDate::currentDate());
        if (result.imported())
            return kSuccess;
        // The severity picks only the caption; the exit status below depends on the outcome alone.
        PrintMessage(ctx,
                     result.severity == store::DosImportResult::Severity::Information
                         ? domain::Caption::InformacioUpper
                         : domain::Caption::Hiba,
                     result.message);
        return result.outcome == Outcome::Unreadable ? kUsage : kRefused;
    });
}

} // namespace

const Command kImportDosCommand{
    QStringLiteral("import-dos"),
    QStringLiteral("import-dos FÁJL"),
    QStringLiteral("Beolvassa a DOS-os program export fájlját (zart_ceg.txt) egy üres "
                   "adatbázisba, mint az Importálás ablak; az üzeneteit soronként írja ki."),
    {},
    RunImportDos,
};

} // namespace dornave::cli
