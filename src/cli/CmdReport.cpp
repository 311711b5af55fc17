/*
 * Runs the quarterly or monthly report from the command line. Parse turns the options into a
 * ReportOptions or rejects the command line, then Report opens the database and starts
 * files::ReportRun. The run talks to the user through PrintingUi, which prints what it is told and
 * draws its answers from the same options. Cover letters come last, once the run has finished and
 * its result calls for them.
 */
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "domain/report/Layout.h"
#include "files/ReportRun.h"
#include "print/RunCoverLetters.h"
#include "store/Database.h"
#include "store/QtText.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace dornave::cli {

namespace {

// What Parse hands on: `choice` goes to the report run as it is, while the other two fields answer
// the run's questions.
struct ReportOptions {
    files::ReportChoice choice;
    bool closeEmpty = false;
    QString letters; // empty: no cover letters
};

const QCommandLineOption kYear(QStringLiteral("year"), QStringLiteral("A jelentés éve."),
                               QStringLiteral("ÉV"));
const QCommandLineOption kQuarter(QStringLiteral("quarter"),
                                  QStringLiteral("A negyedév (1–4): negyedéves jelentés."),
                                  QStringLiteral("NEGYED"));
const QCommandLineOption kMonth(QStringLiteral("month"),
                                QStringLiteral("A hónap (1–12): havi jelentés."),
                                QStringLiteral("HÓ"));
const QCommandLineOption kDest(QStringLiteral("dest"),
                               QStringLiteral("A mappa, ahová a jelentés fájljai kerülnek."),
                               QStringLiteral("MAPPA"));
const QCommandLineOption kOverwrite(QStringLiteral("overwrite"),
                                    QStringLiteral("A célmappa meglévő fájljait felülírja."));
const QCommandLineOption
    kCloseEmpty(QStringLiteral("close-empty"),
                QStringLiteral("Lezárja-e a tételek nélküli negyedévet (alapértelmezés: no)."),
                QStringLiteral("yes|no"));
const QCommandLineOption kLetters(QStringLiteral("letters"),
                                  QStringLiteral("A kísérőlevelek PDF-fájljainak mappája."),
                                  QStringLiteral("MAPPA"));

// Reads a whole number and accepts it only from first to last, both included: with 1 and 12, "12"
// gives 12 and "13" gives nothing.
std::optional<int> Number(const QString& text, int first, int last) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt overlooks blanks around the digits, so the comparison with the trimmed text is what
    // turns " 2" away.
    if (!ok || n < first || n > last || text.trimmed() != text)
        return std::nullopt;
    return n;
}

// Nothing when the arguments are not a report command line.
std::optional<ReportOptions> Parse(const CliContext& ctx) {
    const auto yearText = ctx.single(kYear);
    const auto quarter = ctx.single(kQuarter);
    const auto month = ctx.single(kMonth);
    const auto dest = ctx.single(kDest);
    const auto closeEmpty = ctx.single(kCloseEmpty);
    const auto letters = ctx.single(kLetters);
    // Quarter and month exclude each other further down, yet both must hold a value here. A value
    // from single() therefore does not mean that the option was given; isSet decides that.
    if (!ctx.args.isEmpty() || !yearText || !quarter || !month || !dest || !closeEmpty || !letters)
        return std::nullopt;
    // The current year is the upper limit, so a later year is refused. The period is checked only
    // against 1 to 4 or 1 to 12, not against today's date.
    const auto year =
        Number(*yearText, domain::report::kFirstReportYear, QDate::currentDate().year());
    const bool byQuarter = ctx.options.isSet(kQuarter);
    // Equal flags mean that both period options were given or neither was, and either way the
    // period is undefined.
    if (!year || byQuarter == ctx.options.isSet(kMonth))
        return std::nullopt;
    const auto period = byQuarter ? Number(*quarter, 1, 4) : Number(*month, 1, 12);
    const QString close = ctx.options.isSet(kCloseEmpty) ? *closeEmpty : QStringLiteral("no");
    ReportOptions o;
    o.choice.overwrite = ctx.options.isSet(kOverwrite);
    o.letters = *letters;
    o.choice.destination = *dest;
    // An empty letters folder already means "no cover letters", so --letters with an empty value
    // is refused instead of silently dropping the letters.
    if (!period || o.choice.destination.isEmpty() ||
        (ctx.options.isSet(kLetters) && o.letters.isEmpty()) ||
        (close != QLatin1String("yes") && close != QLatin1String("no")))
        return std::nullopt;
    o.choice.type = byQuarter ? files::ReportType::Quarterly : files::ReportType::Monthly;
    o.choice.year = *year;
    o.choice.period = *period;
    o.closeEmpty = close == QLatin1String("yes");
    return o;
}

// Every message on its own line, "caption: text"; questions are answered from the options.
class PrintingUi : public files::ReportRunUi {
public:
    PrintingUi(QTextStream& out, const ReportOptions& options) : out_(out), options_(options) {}

    void inform(Caption caption, const QString& text) override { print(caption, text); }
    // The question is printed before it is answered, so the output shows what was asked. Questions
    // are told apart by their text, which must equal the constant the run passes; one that matches
    // neither constant is answered No.
    bool ask(Caption caption, const QString& text) override {
        print(caption, text);
        if (text == files::kCloseQuarterQuestion)
            return options_.closeEmpty;
        if (text == files::kCoverLetterQuestion)
            return !options_.letters.isEmpty();
        return false;
    }
    void showProgress(qint64, qint64) override {}
    void hideProgress() override {}

private:
    void print(Caption caption, const QString& text) {
        const QString shown = ToQString(domain::CaptionText(caption));
        out_ << (shown.isEmpty() ? text : shown + QStringLiteral(": ") + text) << '\n';
        // Flushing after each message lets the reader follow the run while it is still working.
        out_.flush();
    }

    QTextStream& out_;
    // Only a reference is kept, so the options must outlive this object; in Report both are locals
    // and the options are declared first.
    const ReportOptions& options_;
};

// Writes each letter as a PDF named after it and stops at the first one that fails. Letters
// written before that stay in the folder.
bool WriteLetters(CliContext& ctx, store::Database& db, const ReportOptions& o) {
    // mkpath creates missing parent folders too and also succeeds when the folder already exists.
    if (!QDir().mkpath(o.letters)) {
        ctx.err << "A kísérőlevelek mappája nem hozható létre: " << o.letters << '\n';
        return false;
    }
    const auto period = o.choice.type == files::ReportType::Quarterly ? print::ReportPeriod::Quarter
                                                                      : print::ReportPeriod::Month;
    for (const print::NamedLetter& letter : print::RunCoverLetters(
             db, o.choice.year, period, o.choice.period, QDateTime::currentDateTime())) {
        const QString path = QDir(o.letters).filePath(letter.name + QStringLiteral(".pdf"));
        if (!letter.report.WritePdf(path)) {
            ctx.err << "A kísérőlevél nem írható: " << path << '\n';
            return false;
        }
    }
    return true;
}

// The report run without windows: the files into --dest, the copies into `ment` of the working
// directory. 0 when every part completed, 1 when any stopped.
int Report(CliContext& ctx) {
    const auto options = Parse(ctx);
    if (!options)
        return ctx.usage();
    // Unlike the letters folder, the destination is not created. It is checked before the database
    // is opened, so a mistyped path ends the command before any report work.
    if (!QFileInfo(options->choice.destination).isDir()) {
        ctx.err << "A célmappa nem létezik: " << options->choice.destination << '\n';
        return kUsage;
    }
    store::Database db;
    // OpenDatabase returns an exit code only when it failed, and that code is passed on unchanged.
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    PrintingUi ui(ctx.out, *options);
    files::ReportRun run(db, QDir::currentPath(), ui);
    const files::ReportRunResult result = run.run(options->choice);
    // A run that did not reach its end gets no cover letters.
    if (result.end != files::ReportRunResult::End::Finished)
        return kRefused;
    if (result.printLetters && !WriteLetters(ctx, db, *options))
        return kRefused;
    // A finished run can still have left a kind incomplete. That is tested after the letters, so
    // they are written even when the exit code is kRefused.
    return result.everyKindCompleted ? kSuccess : kRefused;
}

} // namespace

const Command kReportCommand{
    QStringLiteral("report"),
    QStringLiteral("report --year ÉV (--quarter NEGYED | --month HÓ) --dest MAPPA [--overwrite] "
                   "[--close-empty yes|no] [--letters MAPPA]"),
    QStringLiteral("Elkészíti a negyedév vagy a hónap jelentését, mint a Küldés ablak: a fájlokat "
                   "a célmappába, másolatukat a munkamappa ment mappájába."),
    {kYear, kQuarter, kMonth, kDest, kOverwrite, kCloseEmpty, kLetters},
    Report,
};

} // namespace dornave::cli
