// The procedure of one case kind in a quarterly run.

#include "domain/report/Renderer.h"
#include "domain/report/ReportFiles.h"
#include "files/PrivateFile.h"
#include "files/ReportFileWriter.h"
#include "files/ReportRows.h"
#include "files/ReportRun.h"
#include "store/CaseRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/Transaction.h"

#include <algorithm>
#include <span>

namespace dornave::files {

using domain::CaseKind;
using domain::report::ReportRecord;
using domain::report::ReportRow;
using Caption = ReportRunUi::Caption;

namespace {

struct KindTexts {
    QStringView written;     // the file is written and the quarter closed
    QStringView cannotClose; // no new records and no period-log row of the quarter
    QStringView noData;      // no new records in an open quarter
    QStringView closed;      // the empty quarter closed on the user's word
};

const KindTexts& TextsOf(CaseKind kind) {
    static const KindTexts incapacity{u"A FLOPPY SIKERESEN ELKÉSZÜLT!",
                                      u"EZT AZ IDŐSZAKOT NEM LEHET LEZÁRNI!",
                                      u"A KERESŐKÉPTELENSÉGI NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE",
                                      u"A KERESŐKÉPTELENSÉGI NEGYEDÉV LEZÁRVA!"};
    static const KindTexts csed{
        u"A CSED FLOPPY SIKERESEN ELKÉSZÜLT!", u"EZT AZ IDŐSZAKOT NEM LEHET LEZÁRNI!",
        u"A CSED NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE", u"A CSED NEGYEDÉV LEZÁRVA!"};
    static const KindTexts gyed{
        u"A GYED, ÖFD FLOPPY SIKERESEN ELKÉSZÜLT!", u"EZT A GYED,ÖFD IDŐSZAKOT NEM LEHET LEZÁRNI!",
        u"A GYED, ÖFD NEGYEDÉVHEZ NINCS ADAT RÖGZÍTVE", u"A GYED, ÖFD NEGYEDÉV LEZÁRVA!"};
    switch (kind) {
    case CaseKind::Incapacity:
        return incapacity;
    case CaseKind::Csed:
        return csed;
    case CaseKind::Gyed:
        break;
    }
    return gyed;
}

// The progress bar moves once per this many new records, not once per record.
constexpr std::size_t kProgressChunk = 1000;

} // namespace

bool ReportRun::runKind(CaseKind kind, int year, int quarter) {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    const store::CaseRepository cases(db_, kind);
    std::vector<ReportRow> newRows;
    ReportRowConverter convert;
    cases.qFloppy(ev, negyed, [&](const store::Row& row) { newRows.push_back(convert(row)); });
    const std::vector<ReportRow> withdrawn = ToReportRows(cases.withdrawnRecords(ev, negyed));
    const auto logRow = store::PeriodLogRepository(db_, kind).qell(ev, quarter);
    const KindTexts& texts = TextsOf(kind);
    QString path;

    if (!newRows.empty()) {
        const qint64 needed = domain::report::QuarterFileSize(
            kind, year, static_cast<qint64>(newRows.size()), static_cast<qint64>(withdrawn.size()));
        if (freeSpace_(workingDir_) < needed) {
            refuse(kNoFreeSpace.toString());
            return false;
        }
        // The file takes its name only once the quarter is marked: a failure of either leaves
        // the other undone, and the run can simply be repeated.
        if (!writeQuarterFile(kind, year, quarter, newRows, withdrawn, path,
                              [&] { markReported(kind, year, quarter); }))
            return false;
        ui_.inform(Caption::Informacio, texts.written.toString());
        ui_.hideProgress();
        CopyToMent(path, workingDir_);
        return true;
    }

    if (!logRow) {
        refuse(texts.cannotClose.toString());
        return false;
    }
    if (logRow->zart == 0 && !closeEmptyQuarter(kind, year, quarter))
        return false;
    // The quarter is closed now; its corrections still go to the fund, unflagged.
    if (withdrawn.empty())
        return true;
    if (!writeQuarterFile(kind, year, quarter, {}, withdrawn, path))
        return false;
    CopyToMent(path, workingDir_);
    return true;
}

bool ReportRun::writeQuarterFile(CaseKind kind, int year, int quarter,
                                 const std::vector<ReportRow>& newRows,
                                 const std::vector<ReportRow>& withdrawn, QString& path,
                                 const std::function<void()>& beforePlacing) {
    const auto name = domain::report::QuarterFileName(kind, year, quarter, employer_.nyilv_szam);
    path = ReportFilePath(choice_.destination, *name);
    if (!choice_.overwrite && NameTaken(path)) {
        refuse(kFileExists.toString());
        return false;
    }
    const auto stop = [this](const QString& text) {
        ui_.hideProgress();
        refuse(text);
        return false;
    };
    std::vector<ReportRecord> records;
    records.reserve(newRows.size() + withdrawn.size());
    const std::span<const ReportRow> all(newRows);
    const qint64 total = static_cast<qint64>(newRows.size());
    for (std::size_t at = 0; at < all.size(); at += kProgressChunk) {
        if (at == 0)
            ui_.showProgress(0, total);
        const auto chunk = all.subspan(at, std::min(kProgressChunk, all.size() - at));
        const auto rendered = domain::report::RenderQuarterFile(kind, year, employer_, chunk, {});
        if (!rendered.ok())
            return stop(QString::fromStdString(rendered.error().Message()));
        records.insert(records.end(), rendered.value().begin(), rendered.value().end());
        ui_.showProgress(static_cast<qint64>(at + chunk.size()), total);
    }
    if (const auto repeated = domain::report::FindRepeatedSerial(kind, year, newRows))
        return stop(QString::fromStdString(repeated->Message()));
    const auto deletions = domain::report::RenderQuarterFile(kind, year, employer_, {}, withdrawn);
    if (!deletions.ok())
        return stop(QString::fromStdString(deletions.error().Message()));
    records.insert(records.end(), deletions.value().begin(), deletions.value().end());
    if (const auto error = WriteReportFile(path, records, choice_.overwrite, beforePlacing))
        return stop(error->message);
    return true;
}

// One transaction: the deletion records now in the file, the quarter's records, the period log.
void ReportRun::markReported(CaseKind kind, int year, int quarter) {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    store::Transaction transaction(db_);
    store::CaseRepository cases(db_, kind);
    cases.flagReportedCorrections(ev, negyed);
    cases.floppy2_ok(ev, negyed);
    store::PeriodLogRepository(db_, kind).ClosePeriod(ev, quarter);
    transaction.commit();
}

bool ReportRun::closeEmptyQuarter(CaseKind kind, int year, int quarter) {
    const KindTexts& texts = TextsOf(kind);
    refuse(texts.noData.toString());
    if (!ui_.ask(Caption::Kerdes, kCloseQuarterQuestion.toString()))
        return false;
    store::PeriodLogRepository(db_, kind).ClosePeriod(QString::number(year), quarter);
    ui_.inform(Caption::Informacio, texts.closed.toString());
    ui_.hideProgress();
    return true;
}

} // namespace dornave::files
