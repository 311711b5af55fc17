#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "domain/report/Layout.h"
#include "files/ReportRun.h"
#include "print/RunCoverLetters.h"
#include "store/Database.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <optional>

namespace dornave::cli {

namespace {

const char* const kUsageText =
    "Használat: dornave-cli [--db FÁJL] report --year ÉV (--quarter NEGYED | --month HÓ) "
    "--dest MAPPA [--overwrite] [--close-empty yes|no] [--letters MAPPA]\n";

struct ReportOptions {
    files::ReportChoice choice;
    bool closeEmpty = false;
    QString letters; // empty: no cover letters
};

std::optional<int> Number(const QString& text, int first, int last) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < first || n > last || text.trimmed() != text)
        return std::nullopt;
    return n;
}

// Nothing when the arguments are not a report command line.
std::optional<ReportOptions> Parse(QStringList args) {
    static const QStringList kValued{QStringLiteral("--year"),        QStringLiteral("--quarter"),
                                     QStringLiteral("--month"),       QStringLiteral("--dest"),
                                     QStringLiteral("--close-empty"), QStringLiteral("--letters")};
    QMap<QString, QString> values;
    ReportOptions o;
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        if (opt == QLatin1String("--overwrite")) {
            o.choice.overwrite = true;
            continue;
        }
        if (!kValued.contains(opt) || values.contains(opt) || args.isEmpty())
            return std::nullopt;
        values.insert(opt, args.takeFirst());
    }
    const auto year = Number(values.value(QStringLiteral("--year")),
                             domain::report::kFirstReportYear, domain::report::kLastReportYear);
    const bool byQuarter = values.contains(QStringLiteral("--quarter"));
    if (!year || byQuarter == values.contains(QStringLiteral("--month")))
        return std::nullopt;
    const auto period = byQuarter ? Number(values.value(QStringLiteral("--quarter")), 1, 4)
                                  : Number(values.value(QStringLiteral("--month")), 1, 12);
    const QString closeEmpty = values.value(QStringLiteral("--close-empty"), QStringLiteral("no"));
    const bool letters = values.contains(QStringLiteral("--letters"));
    o.letters = values.value(QStringLiteral("--letters"));
    o.choice.destination = values.value(QStringLiteral("--dest"));
    if (!period || o.choice.destination.isEmpty() || (letters && o.letters.isEmpty()) ||
        (closeEmpty != QLatin1String("yes") && closeEmpty != QLatin1String("no")))
        return std::nullopt;
    o.choice.type = byQuarter ? files::ReportType::Quarterly : files::ReportType::Monthly;
    o.choice.year = *year;
    o.choice.period = *period;
    o.closeEmpty = closeEmpty == QLatin1String("yes");
    return o;
}

// Every message on its own line, "caption: text"; questions are answered from the options.
class PrintingUi : public files::ReportRunUi {
public:
    PrintingUi(QTextStream& out, const ReportOptions& options) : out_(out), options_(options) {}

    void inform(Caption caption, const QString& text) override { print(caption, text); }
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
        const QString shown = files::CaptionText(caption);
        out_ << (shown.isEmpty() ? text : shown + QStringLiteral(": ") + text) << '\n';
        out_.flush();
    }

    QTextStream& out_;
    const ReportOptions& options_;
};

bool WriteLetters(CliContext& ctx, store::Database& db, const ReportOptions& o) {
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

} // namespace

// The report run without windows: the files into --dest, the copies into `ment` of the working
// directory. 0 when every part completed, 1 when any stopped.
int CmdReport(CliContext& ctx) {
    const auto options = Parse(ctx.args);
    if (!options) {
        ctx.err << kUsageText;
        return kUsage;
    }
    if (!QFileInfo(options->choice.destination).isDir()) {
        ctx.err << "A célmappa nem létezik: " << options->choice.destination << '\n';
        return kUsage;
    }
    store::Database db;
    if (const auto failed = OpenDatabase(ctx, db))
        return *failed;
    PrintingUi ui(ctx.out, *options);
    files::ReportRun run(db, QDir::currentPath(), ui);
    const files::ReportRunResult result = run.run(options->choice);
    if (result.end != files::ReportRunResult::End::Finished)
        return kRefused;
    if (result.printLetters && !WriteLetters(ctx, db, *options))
        return kRefused;
    return result.everyKindCompleted ? kSuccess : kRefused;
}

} // namespace dornave::cli
