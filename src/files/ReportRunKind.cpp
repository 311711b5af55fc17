// The procedure of one case kind in a quarterly run.

#include "domain/report/Renderer.h"
#include "domain/report/ReportFiles.h"
#include "files/BlockPipeline.h"
#include "files/PrivateFile.h"
#include "files/ReportFileWriter.h"
#include "files/ReportRows.h"
#include "files/ReportRun.h"
#include "store/CaseRepository.h"
#include "store/Database.h"
#include "store/PeriodLogRepository.h"
#include "store/StoreError.h"

#include <QScopeGuard>

#include <algorithm>
#include <span>
#include <utility>

namespace dornave::files {

using domain::CaseKind;
using domain::report::ReportRecord;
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

std::size_t KindIndex(CaseKind kind) {
    return std::size_t(std::find(domain::kAllCaseKinds.begin(), domain::kAllCaseKinds.end(), kind) -
                       domain::kAllCaseKinds.begin());
}

} // namespace

bool ReportRun::runKind(CaseKind kind, int year, int quarter) {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    std::optional<QuarterFile> rendered = takeAhead(kind);
    // The flags written beside serve only a file rendered ahead; nothing is written or shown here
    // before they are given up.
    const auto besideDone = qScopeGuard([this] { marking_.reset(); });
    if (!rendered)
        marking_.reset();
    const QuarterCounts counts =
        rendered ? rendered->counts : countQuarter(db_, kind, year, quarter);
    const auto logRow = store::PeriodLogRepository(db_, kind).qell(ev, quarter);
    const KindTexts& texts = TextsOf(kind);
    QString path;

    if (counts.newRecords > 0) {
        if (!rendered && !hasRoomFor(kind, year, counts)) {
            refuse(kNoFreeSpace.toString());
            return false;
        }
        QuarterFile file =
            rendered ? std::move(*rendered) : renderQuarterFile(db_, kind, year, quarter, counts);
        // The file takes its name only once the quarter is marked: a failure of either leaves
        // the other undone, and the run can simply be repeated.
        if (!placeQuarterFile(file, [&] { markReported(kind, year, quarter); }))
            return false;
        ui_.inform(Caption::Informacio, texts.written.toString());
        ui_.hideProgress();
        copies_.copy(file.path);
        return true;
    }

    if (!logRow) {
        refuse(texts.cannotClose.toString());
        return false;
    }
    if (logRow->zart == 0 && !closeEmptyQuarter(kind, year, quarter))
        return false;
    // The quarter is closed now; its corrections still go to the fund, unflagged.
    if (counts.withdrawn == 0)
        return true;
    if (!writeQuarterFile(kind, year, quarter, {0, counts.withdrawn}, path))
        return false;
    copies_.copy(path);
    return true;
}

ReportRun::QuarterCounts ReportRun::countQuarter(store::Database& db, CaseKind kind, int year,
                                                 int quarter) {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    const store::CaseRepository cases(db, kind);
    return {cases.count(ev, negyed), cases.withdrawnCount(ev, negyed)};
}

bool ReportRun::hasRoomFor(CaseKind kind, int year, QuarterCounts counts) {
    return freeSpace_(workingDir_) >=
           domain::report::QuarterFileSize(kind, year, counts.newRecords, counts.withdrawn);
}

// A kind's new records rendered before its turn. What fails here is left to its turn, which
// renders the file again and shows the failure in its place.
void ReportRun::renderAhead(store::Database& db, CaseKind kind, int year, int quarter,
                            Progress progress) {
    std::optional<QuarterFile>& slot = ahead_[KindIndex(kind)];
    try {
        const QuarterCounts counts = countQuarter(db, kind, year, quarter);
        if (counts.newRecords > 0 && hasRoomFor(kind, year, counts))
            slot = renderQuarterFile(db, kind, year, quarter, counts, progress);
    } catch (...) {
        slot.reset();
    }
}

// On the backup's thread, with a connection of its own.
void ReportRun::renderLaterKindsAhead(int year, int quarter) {
    try {
        store::Database own(store::Database::nameBeside());
        own.openBeside(db_);
        for (const CaseKind kind : std::span(domain::kAllCaseKinds).subspan(1))
            renderAhead(own, kind, year, quarter, Progress::Hidden);
    } catch (const store::StoreError&) {
        // Rendered at their turns.
    }
}

std::optional<ReportRun::QuarterFile> ReportRun::takeAhead(CaseKind kind) {
    return std::exchange(ahead_[KindIndex(kind)], std::nullopt);
}

bool ReportRun::stopKind(const QString& text) {
    ui_.hideProgress();
    refuse(text);
    return false;
}

bool ReportRun::writeQuarterFile(CaseKind kind, int year, int quarter, QuarterCounts counts,
                                 QString& path) {
    QuarterFile file = renderQuarterFile(db_, kind, year, quarter, counts);
    path = file.path;
    return placeQuarterFile(file);
}

// The new records first, then the deletion records; the first fault in that order stops the file:
// a value that cannot be rendered, a repeated serial, then what the writer finds.
ReportRun::QuarterFile ReportRun::renderQuarterFile(store::Database& db, CaseKind kind, int year,
                                                    int quarter, QuarterCounts counts,
                                                    Progress progress) {
    QuarterFile file{kind, counts, {}, {}, {}};
    const auto name = domain::report::QuarterFileName(kind, year, quarter, employer_.nyilv_szam);
    file.path = ReportFilePath(choice_.destination, *name);
    if (!choice_.overwrite && NameTaken(file.path)) {
        file.stop = kFileExists.toString();
        return file;
    }
    domain::report::QuarterFileRenderer renderer(kind, year, employer_);
    if (const auto& error = renderer.layoutError()) {
        file.stop = QString::fromStdString(error->Message());
        return file;
    }
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    const store::CaseRepository cases(db, kind);
    file.writer = std::make_unique<ReportFileWriter>(file.path, choice_.overwrite);
    ReportFileWriter& writer = *file.writer;
    ReportRecord record;
    std::optional<domain::report::RenderError> error;

    if (counts.newRecords > 0) {
        renderer.watchSerials(cases.repeatedSerials(ev, negyed));
        ReportValueReader reader;
        bool bound = false;
        const bool shown = progress == Progress::Shown;
        if (shown)
            ui_.showProgress(0, counts.newRecords);
        // The rows are read here, rendered and written on the other core.
        BlockPipeline<ReportValueReader::Values> rows(
            kProgressChunk,
            [&](const ReportValueReader::Values& values) {
                error = renderer.renderNew(values, record);
                if (!error)
                    writer.append(record);
                return !error;
            },
            [&](std::size_t done) {
                if (shown)
                    ui_.showProgress(qint64(done), counts.newRecords);
            });
        cases.qFloppy(ev, negyed, [&](const store::RowValues& row) {
            if (!std::exchange(bound, true))
                renderer.bindNewRecords(reader.columns(row));
            reader.read(row, rows.next());
            return rows.push();
        });
        if (rows.finish())
            error = renderer.repeatedSerial();
    }
    if (!error && counts.withdrawn > 0) {
        ReportValueReader reader;
        ReportValueReader::Values values;
        bool bound = false;
        cases.withdrawnRecords(ev, negyed, [&](const store::RowValues& row) {
            if (!std::exchange(bound, true))
                renderer.bindWithdrawnRecords(reader.columns(row));
            reader.read(row, values);
            error = renderer.renderWithdrawn(values, record);
            if (error)
                return false;
            writer.append(record);
            return true;
        });
    }
    if (error)
        file.stop = QString::fromStdString(error->Message());
    return file;
}

bool ReportRun::placeQuarterFile(QuarterFile& file, const std::function<void()>& beforePlacing) {
    if (file.stop)
        return stopKind(*file.stop);
    if (const auto failure = file.writer->finish(beforePlacing))
        return stopKind(failure->message);
    return true;
}

// The flags written beside (the first kind's, alive only through its turn) are committed;
// without them the kind is marked here.
void ReportRun::markReported(CaseKind kind, int year, int quarter) {
    if (marking_ && marking_->commit())
        return;
    marking_.reset();
    MarkReported(db_, kind, year, quarter);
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
