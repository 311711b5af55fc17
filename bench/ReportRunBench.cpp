// The report run of a large quarter: 90,000 incapacity, 9,000 CSED and 9,000 GYED/ÖFD records
// with a few hundred corrections each, read, rendered, written, flagged and closed.

#include "QuarterDatabase.h"
#include "files/ReportRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace dornave;
using namespace dornave::bench;

namespace {

class QuietUi : public files::ReportRunUi {
public:
    int messages = 0;
    void inform(Caption, const QString&) override { ++messages; }
    bool ask(Caption, const QString&) override { return false; }
    void showProgress(qint64, qint64) override {}
    void hideProgress() override {}
};

struct Quarter {
    QTemporaryDir dir;
    store::Database db;
    QString dest = dir.filePath(QStringLiteral("dest"));
    QString work = dir.filePath(QStringLiteral("work"));

    Quarter() {
        QDir(dir.path()).mkpath(QStringLiteral("dest"));
        QDir(dir.path()).mkpath(QStringLiteral("work"));
        db.create(dir.filePath(QStringLiteral("stat7.db")), QStringLiteral("pelmor"));
        bench::FillQuarter(db);
    }
};

void BM_QuarterlyReportRun(benchmark::State& state) {
    static Quarter quarter; // built once; a re-run rewrites the files and sets the flags again
    QuietUi ui;
    for (auto _ : state) {
        files::ReportRun run(quarter.db, quarter.work, ui);
        const auto result =
            run.run({files::ReportType::Quarterly, 2023, 3, quarter.dest, /*overwrite=*/true});
        if (!result.everyKindCompleted)
            state.SkipWithError("the run stopped");
    }
    state.counters["records"] = kIncapacity + 2 * kChildcare;
}
BENCHMARK(BM_QuarterlyReportRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
