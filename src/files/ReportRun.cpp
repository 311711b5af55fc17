#include "files/ReportRun.h"

#include "domain/report/Renderer.h"
#include "domain/report/ReportFiles.h"
#include "files/ReportFileWriter.h"
#include "files/ReportRows.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "store/MasterDataRepository.h"
#include "store/MonthlyRepository.h"
#include "store/QtText.h"
#include "store/RunLock.h"
#include "store/StoreError.h"

#include <QDate>
#include <QScopeGuard>
#include <QStorageInfo>

namespace dornave::files {

using domain::report::RenderError;
using domain::report::ReportRow;
using Caption = ReportRunUi::Caption;

namespace {

const QStringList kCategoryCodes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};

qint64 VolumeFreeSpace(const QString& folder) {
    return QStorageInfo(folder).bytesAvailable();
}

} // namespace

ReportRun::ReportRun(store::Database& db, QString workingDir, ReportRunUi& ui)
    : db_(db), workingDir_(std::move(workingDir)), ui_(ui), freeSpace_(VolumeFreeSpace),
      copies_(workingDir_) {
}

ReportRunResult ReportRun::run(const ReportChoice& choice) {
    choice_ = choice;
    // Every copy in `ment` is made, and the backups pruned, when the run returns, however it ends.
    const auto besideTheRunDone = qScopeGuard([this] {
        marking_.reset();
        if (laterKinds_.valid())
            laterKinds_.wait();
        ahead_ = {};
        copies_.wait();
        if (pruning_.valid())
            pruning_.wait();
    });
    ReportRunResult result;
    EnsureMentFolder(workingDir_); // a copy that cannot be made is silent, as the copies are
    const bool quarterly = choice.type == ReportType::Quarterly;
    const int periods = quarterly ? 4 : 12;
    if (!domain::report::IsReportYear(choice.year, QDate::currentDate().year()) ||
        choice.period < 1 || choice.period > periods) {
        ui_.inform(Caption::Informacio, kChoosePeriod.toString());
        return result;
    }
    result.end = ReportRunResult::End::Stopped;
    try {
        const store::RunLock lock(db_);
        const int month = quarterly ? choice.period * 3 : choice.period;
        if (!readEmployer(choice.year))
            return result;
        const auto monthly = renderMonthlyFiles(choice.year, month);
        if (!monthly)
            return result;
        if (quarterly)
            prepareChanges(choice.year, choice.period);
        if (!WriteMonthlyFiles(choice.year, month, *monthly)) {
            ui_.hideProgress(); // the first kind's, rendered meanwhile
            return result;
        }
        bool completed = true;
        if (quarterly) {
            // Nothing is written while the later kinds are read beside: a reader would hold off
            // the writer.
            laterKinds_.wait();
            // A kind that stops with its message does not stop the others.
            for (const domain::CaseKind kind : domain::kAllCaseKinds)
                completed = runKind(kind, choice.year, choice.period) && completed;
        }
        copies_.wait();
        result.printLetters = ui_.ask(Caption::Informacio, kCoverLetterQuestion.toString());
        result.end = ReportRunResult::End::Finished;
        result.everyKindCompleted = completed;
    } catch (const store::StoreError& e) {
        ui_.hideProgress();
        refuse(e.message());
    }
    return result;
}

// Whatever would stop the quarter's database steps stops the run before its first file: a
// database that cannot be written, or no room for its backup. The backup is made on a connection
// of its own while the first kind's file is rendered into its temporary file and its flags are
// written beside, and the other kinds' files are rendered there once it is made; nothing of them
// shows but the first kind's progress before their turn.
void ReportRun::prepareChanges(int year, int quarter) {
    db_.checkWritable();
    std::promise<store::UnprunedBackup> backupMade;
    std::future<store::UnprunedBackup> backup = backupMade.get_future();
    laterKinds_ = std::async(std::launch::async, [this, backupMade = std::move(backupMade),
                                                  path = db_.path(), year, quarter]() mutable {
        try {
            backupMade.set_value(store::MakeUnprunedBackup(
                path, QStringLiteral("jelentes %1 %2").arg(year).arg(quarter)));
        } catch (...) {
            backupMade.set_exception(std::current_exception());
            return;
        }
        renderLaterKindsAhead(year, quarter);
    });
    marking_.emplace(db_, domain::kAllCaseKinds[0], year, quarter);
    renderAhead(db_, domain::kAllCaseKinds[0], year, quarter, Progress::Shown);
    const store::UnprunedBackup made = backup.get();
    // The older backups are checked and pruned beside the run.
    pruning_ = std::async(std::launch::async, store::PruneBackups, db_.path(), made.madeAt);
}

// The prefix of every record, and the registration number that every file name carries.
bool ReportRun::readEmployer(int year) {
    const auto torzs = store::MasterDataRepository(db_).first();
    employer_ = torzs ? ToEmployerPrefix(*torzs) : domain::report::EmployerPrefix{};
    auto error = domain::report::CheckEmployerPrefix(employer_);
    if (!error && !domain::report::MonthlyFileName(year, 1, 1, employer_.nyilv_szam))
        error = RenderError{"torzs", "nyilv_szam", domain::report::RenderFault::NotNumber, 10,
                            employer_.nyilv_szam};
    if (error) {
        refuse(ToQString(error->Message()));
        return false;
    }
    return true;
}

// Every file of the month is rendered before the first is written: a value that does not fit
// leaves no file of the month behind.
std::optional<ReportRun::MonthlyFiles> ReportRun::renderMonthlyFiles(int year, int month) {
    store::MonthlyRepository havi(db_);
    const QString targyho = QStringLiteral("%1%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    if (!havi.havifloppy(targyho).isEmpty()) {
        ui_.inform(Caption::None, kMonthlyUnfinished.toString());
        return std::nullopt;
    }
    std::array<std::vector<ReportRow>, kCategories> rows;
    for (const store::Row& row : havi.month(targyho)) {
        const qsizetype category = kCategoryCodes.indexOf(row.value("FOGL_JELL").toString());
        if (category >= 0)
            rows[static_cast<std::size_t>(category)].push_back(ToReportRow(row));
    }
    MonthlyFiles files;
    for (std::size_t c = 0; c < files.size(); ++c) {
        auto rendered = domain::report::RenderMonthlyFile(year, employer_, rows[c]);
        if (!rendered.ok()) {
            refuse(ToQString(rendered.error().Message()));
            return std::nullopt;
        }
        files[c] = rendered.value();
    }
    return files;
}

bool ReportRun::WriteMonthlyFiles(int year, int month, const MonthlyFiles& files) {
    for (std::size_t c = 0; c < files.size(); ++c) {
        const auto name = domain::report::MonthlyFileName(year, month, static_cast<int>(c) + 1,
                                                          employer_.nyilv_szam);
        const QString path = ReportFilePath(choice_.destination, *name);
        if (const auto error = WriteReportFile(path, files[c], choice_.overwrite)) {
            refuse(error->message);
            return false;
        }
        copies_.copy(path);
    }
    return true;
}

} // namespace dornave::files
