#pragma once

#include "domain/common/Caption.h"
#include "domain/common/CaseKind.h"
#include "domain/report/Renderer.h"
#include "domain/report/ReportRow.h"
#include "files/MarkingBeside.h"
#include "files/ReportFileWriter.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace dornave::store {
class Database;
}

namespace dornave::files {

inline constexpr QStringView kChoosePeriod = u"Válasszon időszakot!";
inline constexpr QStringView kMonthlyUnfinished =
    u"Nem fejezte be minden tétel rögzítését! Kérem módosítsa a havi adatokat!";
inline constexpr QStringView kNoFreeSpace = u"NINCS ELÉG SZABAD HELY!";
inline constexpr QStringView kCloseQuarterQuestion =
    u"LEZÁRJAM A NEGYEDÉVET? TÖBBET NEM TUD ERRE RÖGZÍTENI!";
inline constexpr QStringView kCoverLetterQuestion = u"KÍSÉRŐLEVELET NYOMTAT?";

// What a report run shows and asks. The window answers with message boxes and its progress bar;
// the command line prints every message and answers from its options.
class ReportRunUi {
public:
    using Caption = domain::Caption;

    virtual ~ReportRunUi() = default;
    virtual void inform(Caption caption, const QString& text) = 0;
    virtual bool ask(Caption caption, const QString& text) = 0; // Yes/No; true on Yes
    virtual void showProgress(qint64 done, qint64 total) = 0;
    virtual void hideProgress() = 0;
};

enum class ReportType { Monthly, Quarterly };

struct ReportChoice {
    ReportType type = ReportType::Monthly;
    int year = 0;           // 0: none chosen
    int period = 0;         // month 1..12 or quarter 1..4; 0: none chosen
    QString destination;    // the root of the chosen volume, or the chosen folder
    bool overwrite = false; // "Létező fájl felülírása"
};

struct ReportRunResult {
    enum class End {
        NoPeriod, // nothing chosen: nothing was done
        Stopped,  // the monthly part refused, or a database or file error ended the run
        Finished, // every step ran; some kinds may have stopped with their message
    };
    End end = End::NoPeriod;
    bool everyKindCompleted = false; // Finished, and no kind stopped or was left open
    bool printLetters = false;       // the cover-letter question was answered Yes
};

// The report run: the monthly files of a month, or of a quarter's last month followed by the three
// quarterly case files, the reported flags, the closing of the quarter and the copies in `ment`.
// A quarterly file is rendered row by row from its selects and written in blocks, so that a
// quarter of any size is never held whole; every file is written atomically and read back. One run
// at a time on a database; a quarterly run checks that the database can be written and backs it up
// before its first file takes its name (the kinds' files are rendered meanwhile), and a kind's
// file takes its name only once the kind's database step is committed.
class ReportRun {
public:
    using FreeSpaceProbe = std::function<qint64(const QString& folder)>;

    // `workingDir` holds `ment`, and its volume is the one whose free space is tested.
    ReportRun(store::Database& db, QString workingDir, ReportRunUi& ui);

    void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpace_ = std::move(probe); }

    ReportRunResult run(const ReportChoice& choice);

private:
    static constexpr std::size_t kCategories = 3; // the employment categories of `havi`
    using MonthlyFiles = std::array<std::vector<domain::report::ReportRecord>, kCategories>;

    bool readEmployer(int year);
    std::optional<MonthlyFiles> renderMonthlyFiles(int year, int month);
    bool WriteMonthlyFiles(int year, int month, const MonthlyFiles& files);
    void prepareChanges(int year, int quarter);
    bool runKind(domain::CaseKind kind, int year, int quarter);
    // The number of new and withdrawn records a kind's quarterly file carries.
    struct QuarterCounts {
        qint64 newRecords = 0;
        qint64 withdrawn = 0;
    };
    // A kind's quarterly file rendered into its temporary file, not yet in place: what stops it
    // is shown when its turn comes to be placed.
    struct QuarterFile {
        domain::CaseKind kind;
        QuarterCounts counts;
        QString path;
        std::optional<QString> stop; // the message that stops the kind
        std::unique_ptr<ReportFileWriter> writer;
    };
    enum class Progress { Shown, Hidden };
    QuarterFile renderQuarterFile(store::Database& db, domain::CaseKind kind, int year, int quarter,
                                  QuarterCounts counts, Progress progress = Progress::Shown);
    bool placeQuarterFile(QuarterFile& file, const std::function<void()>& beforePlacing = {});
    bool writeQuarterFile(domain::CaseKind kind, int year, int quarter, QuarterCounts counts,
                          QString& path);
    static QuarterCounts countQuarter(store::Database& db, domain::CaseKind kind, int year,
                                      int quarter);
    bool hasRoomFor(domain::CaseKind kind, int year, QuarterCounts counts);
    void renderAhead(store::Database& db, domain::CaseKind kind, int year, int quarter,
                     Progress progress);
    void renderLaterKindsAhead(int year, int quarter);
    std::optional<QuarterFile> takeAhead(domain::CaseKind kind);
    bool stopKind(const QString& text);
    void markReported(domain::CaseKind kind, int year, int quarter);
    bool closeEmptyQuarter(domain::CaseKind kind, int year, int quarter);
    // No message waits on the database: the marking beside is given up first.
    void refuse(const QString& text) {
        marking_.reset();
        ui_.inform(ReportRunUi::Caption::Hiba, text);
    }

    store::Database& db_;
    QString workingDir_;
    ReportRunUi& ui_;
    FreeSpaceProbe freeSpace_;
    ReportChoice choice_;
    domain::report::EmployerPrefix employer_;
    MentCopies copies_;
    std::future<void> pruning_;
    // The files rendered before their kind's turn: the first kind's while the backup is made, the
    // others on a connection of the backup's thread once it is made.
    std::array<std::optional<QuarterFile>, domain::kAllCaseKinds.size()> ahead_;
    std::future<void> laterKinds_;
    // The first kind's flags, written beside its rendering.
    std::optional<MarkingBeside> marking_;
};

} // namespace dornave::files
