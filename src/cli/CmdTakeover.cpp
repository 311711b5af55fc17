#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "cli/Messages.h"
#include "store/Database.h"
#include "store/MonthlyRepository.h"
#include "store/OlderDatabase.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"
#include "store/TakeOver.h"

#include <memory>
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

// The activation's take-over without its questions: the case data while the incapacity period
// log is empty, then, when asked for, the monthly rows while the monthly table is empty.
class Takeover {
public:
    Takeover(CliContext& ctx, store::Database& db) : ctx_(ctx), db_(db) {}

    int run(const Arguments& args) {
        std::unique_ptr<store::OlderDatabase> older;
        try {
            older = store::OlderDatabase::Open(args.file, SettingsFor(ctx_).password);
        } catch (const store::StoreError& e) {
            PrintMessage(ctx_, kCaptionHiba, e.message());
            return ExitCodeFor(e);
        }
        const bool caseStepDone = attempt([&] {
            const bool monthlyHeld = store::MonthlyRepository(db_).count() > 0;
            if (store::PeriodLogRepository(db_, domain::CaseKind::Incapacity).rowCount() == 0)
                convertOlderDatabase(*older);
            else
                PrintMessage(ctx_, QString(),
                             QStringLiteral("Az adatbázis időszaknaplója nem üres, az adatok nem "
                                            "lettek importálva!"));
            if (args.monthly && monthlyHeld)
                PrintMessage(
                    ctx_, QString(),
                    QStringLiteral("Az adatbázisban már vannak havi adatok, a havi adatok nem "
                                   "lettek importálva!"));
        });
        if (caseStepDone && args.monthly)
            attempt([&] {
                if (store::ConvertOlderMonthlyData(db_, *older) > 0)
                    copied_ = true;
            });
        return copied_ ? kSuccess : kRefused;
    }

private:
    void convertOlderDatabase(const store::OlderDatabase& older) {
        const store::TakeOverResult result =
            store::ConvertOlderDatabase(db_, older, [this](int done, int) {
                if (done == 0)
                    PrintMessage(ctx_, store::kConversionCaption, store::kConversionText);
            });
        if (!result.copied())
            PrintMessage(ctx_,
                         result.outcome == store::TakeOverResult::Outcome::WrongVersion
                             ? QString()
                             : kCaptionHiba,
                         result.message());
        copied_ = result.copied();
    }

    // A failure is reported as the window reports it and ends the take-over, as in the window.
    template <typename Step> bool attempt(Step step) {
        try {
            step();
            return true;
        } catch (const store::StoreError& e) {
            PrintMessage(ctx_, kCaptionHiba, e.message());
            return false;
        }
    }

    CliContext& ctx_;
    store::Database& db_;
    bool copied_ = false;
};

// Takes the data of an older database over into the configured one, printing the messages the
// windows would show. 0 when data was copied, 1 when nothing was, 2 for wrong usage or a file
// that cannot be read.
int RunTakeover(CliContext& ctx) {
    const std::optional<Arguments> args = Parse(ctx);
    if (!args)
        return ctx.usage();
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    return Takeover(ctx, db).run(*args);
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
