/*
 * Writes the form of one stored monthly row to a PDF file. Print checks the whole command line
 * before it opens the database, looks the row up by the two key arguments and gives it to
 * MonthlyForm as the only row.
 */
#include "cli/CheckMonthly.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "print/MonthlyForm.h"
#include "store/Database.h"
#include "store/MonthlyRows.h"
#include "store/StoreError.h"

namespace dornave::cli {

namespace {

const QCommandLineOption kPdf(QStringLiteral("pdf"),
                              QStringLiteral("A PDF fájl, amelybe a nyomtatvány kerül."),
                              QStringLiteral("FÁJL"));

// print monthly YYYYMM CATEGORY --pdf FILE: the printed monthly form of one stored row.
int Print(CliContext& ctx) {
    const auto pdf = ctx.single(kPdf);
    const QStringList key = ctx.args.mid(1);
    // value(0) yields an empty text when there are no arguments, so the comparison needs no size
    // check. IsMonthlyKey has to pass before key[0] and key[1] are used below.
    if (ctx.args.value(0) != QLatin1String("monthly") || !IsMonthlyKey(key) || !pdf ||
        pdf->isEmpty())
        return ctx.usage();
    return WithDatabase(ctx, FailureShown::Plain, [&](store::Database& db) {
        const auto row = store::FindMonthlyRow(db, key[0], key[1]);
        // A missing row and a failed write both end with kRefused; the text on the error stream
        // tells them apart.
        if (!row) {
            ctx.err << "Nincs ilyen tétel!\n";
            return kRefused;
        }
        if (!print::MonthlyForm(row->year(), key[0], {*row}).WritePdf(*pdf)) {
            ctx.err << "A nyomtatvány nem írható: " << *pdf << '\n';
            return kRefused;
        }
        return kSuccess;
    });
}

} // namespace

const Command kPrintCommand{
    QStringLiteral("print"),
    QStringLiteral("print monthly ") + QString::fromUtf8(kMonthlyKey) +
        QStringLiteral(" --pdf FÁJL"),
    QStringLiteral("A havi jelentés nyomtatványát PDF fájlba írja."),
    {kPdf},
    Print,
};

} // namespace dornave::cli
