// The procedure of one case kind in a quarterly run.

#include "domain/report/Renderer.h"
#include "domain/report/ReportFiles.h"
#include "files/BlockPipeline.h"
#include "files/PrivateFile.h"
#include "files/ReportFileWriter.h"
#include "files/ReportRows.h"
#include "files/ReportRun.h"
#include "store/CaseRepository.h"
#include "store/PeriodLogRepository.h"
#include "store/Transaction.h"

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

} // namespace

bool ReportRun::runKind(CaseKind kind, int year, int quarter) {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    std::optional<QuarterFile> rendered = takeFirstFile(kind);
    const QuarterCounts counts = rendered ? rendered->counts : countQuarter(kind, year, quarter);
    const auto logRow = store::PeriodLogRepository(db_, kind).qell(ev, quarter);
    const KindTexts& texts = TextsOf(kind);
    QString path;

    if (counts.newRecords > 0) {
        if (!rendered && !hasRoomFor(kind, year, counts)) {
            refuse(kNoFreeSpace.toString());
            return false;
        }
        QuarterFile file =
            rendered ? std::move(*rendered) : renderQuarterFile(kind, year, quarter, counts);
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

ReportRun::QuarterCounts ReportRun::countQuarter(CaseKind kind, int year, int quarter) const {
    const QString ev = QString::number(year);
    const QString negyed = QString::number(quarter);
    const store::CaseRepository cases(db_, kind);
    return {cases.count(ev, negyed), cases.withdrawnCount(ev, negyed)};
}

bool ReportRun::hasRoomFor(CaseKind kind, int year, QuarterCounts counts) {
    return freeSpace_(workingDir_) >=
           domain::report::QuarterFileSize(kind, year, counts.newRecords, counts.withdrawn);
}

// The first kind's new records, rendered while the backup is made; a store failure meanwhile
// surfaces at the kind's turn, as it would have without the wait.
void ReportRun::renderFirstKind(int year, int quarter) {
    const CaseKind kind = domain::kAllCaseKinds[0];
    try {
        const QuarterCounts counts = countQuarter(kind, year, quarter);
        if (counts.newRecords > 0 && hasRoomFor(kind, year, counts))
            firstFile_ = renderQuarterFile(kind, year, quarter, counts);
    } catch (...) {
        firstFile_.reset();
        firstFileFailure_ = std::current_exception();
    }
}

std::optional<ReportRun::QuarterFile> ReportRun::takeFirstFile(CaseKind kind) {
    if (kind != domain::kAllCaseKinds[0])
        return std::nullopt;
    if (firstFileFailure_)
        std::rethrow_exception(std::exchange(firstFileFailure_, nullptr));
    return std::exchange(firstFile_, std::nullopt);
}

bool ReportRun::stopKind(const QString& text) {
    ui_.hideProgress();
    refuse(text);
    return false;
}

bool ReportRun::writeQuarterFile(CaseKind kind, int year, int quarter, QuarterCounts counts,
                                 QString& path) {
    QuarterFile file = renderQuarterFile(kind, year, quarter, counts);
    path = file.path;
    return placeQuarterFile(file);
}

// The new records first, then the deletion records; the first fault in that order stops the file:
// a value that cannot be rendered, a repeated serial, then what the writer finds.
ReportRun::QuarterFile ReportRun::renderQuarterFile(CaseKind kind, int year, int quarter,
                                                    QuarterCounts counts) {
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
    const store::CaseRepository cases(db_, kind);
    file.writer = std::make_unique<ReportFileWriter>(file.path, choice_.overwrite);
    ReportFileWriter& writer = *file.writer;
    ReportRecord record;
    std::optional<domain::report::RenderError> error;

    if (counts.newRecords > 0) {
        renderer.watchSerials(cases.repeatedSerials(ev, negyed));
        ReportValueReader reader;
        bool bound = false;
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
            [&](std::size_t done) { ui_.showProgress(qint64(done), counts.newRecords); });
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
