#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "store/Database.h"
#include "store/QtText.h"
#include "store/TakeOver.h"
#include "store/TakeOverRun.h"

#include <optional>

namespace dornave::cli {

namespace {

const QCommandLineOption kMonthly(QStringLiteral("monthly"),
                                  QStringLiteral("Átveszi-e a havi adatokat is "
                                                 "(alapértelmezés: no)."),
                                  QStringLiteral("yes|no"));

struct Arguments {
    QString file;
    bool monthly = false;
};

std::optional<Arguments> Parse(const CliContext& ctx) {
    const std::optional<QString> monthly = ctx.single(kMonthly);
    if (ctx.args.size() != 1 || !monthly)
        return std::nullopt;
    if (ctx.options.isSet(kMonthly) && *monthly != QLatin1String("yes") &&
        *monthly != QLatin1String("no"))
        return std::nullopt;
    return Arguments{ctx.args.first(), *monthly == QLatin1String("yes")};
}

// The messages the window would show, one a line; the monthly question answered from --monthly.
class PrintingTakeOverUi : public store::TakeOverUi {
public:
    PrintingTakeOverUi(CliContext& ctx, const Arguments& args) : ctx_(ctx), args_(args) {}

    QString chooseFile(Step) override { return args_.file; }
    void inform(Caption caption, const QString& text) override {
        PrintMessage(ctx_, caption, text);
    }
    bool ask(Caption, const QString&) override { return args_.monthly; }
    void showProgress(int done, int) override {
        if (done == 0)
            PrintMessage(ctx_, store::kConversionCaption, store::kConversionText);
    }
    void hideProgress() override {}
    void caseDataTaken() override {}
    void monthlyDataHeld() override {
        if (args_.monthly)
            inform(Caption::None, store::kMonthlyDataHeld);
    }

private:
    CliContext& ctx_;
    const Arguments& args_;
};

// Takes the data of an older database over into the configured one, printing the messages the
// windows would show. 0 when data was copied and no step was refused, 1 when nothing was copied
// or a step was refused, 2 for wrong usage or a file that cannot be read.
int RunTakeover(CliContext& ctx) {
    const std::optional<Arguments> args = Parse(ctx);
    if (!args)
        return ctx.usage();
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    PrintingTakeOverUi ui(ctx, *args);
    const store::TakeOverRunResult result =
        store::TakeOverRun(db, SettingsFor(ctx).password, ui).run();
    if (result.failure)
        return ExitCodeFor(*result.failure);
    return result.copied && !result.refused ? kSuccess : kRefused;
}

} // namespace

const Command kTakeoverCommand{
    QStringLiteral("takeover"),
    QStringLiteral("takeover FÁJL [--monthly yes|no]"),
    QStringLiteral("Átveszi egy régebbi (Jet 4.0) adatbázis adatait, mint az aktiválás; az "
                   "ablakok üzeneteit soronként írja ki."),
    {kMonthly},
    RunTakeover,
};

} // namespace dornave::cli
