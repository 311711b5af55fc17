// The report run of a large quarter: 90,000 incapacity, 9,000 CSED and 9,000 GYED/ÖFD records
// with a few hundred corrections each, read, rendered, written, flagged and closed.

#include "domain/report/ExpectedRecordsForTest.h"
#include "files/ReportRun.h"
#include "files/ReportRunData.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace dornave;
using namespace dornave::files::test;
using namespace dornave::domain::report::test;
using domain::CaseKind;

namespace {

constexpr int kIncapacity = 90000;
constexpr int kChildcare = 9000;
constexpr int kCorrections = 300;

class QuietUi : public files::ReportRunUi {
public:
    int messages = 0;
    void inform(Caption, const QString&) override { ++messages; }
    bool ask(Caption, const QString&) override { return false; }
    void showProgress(qint64, qint64) override {}
    void hideProgress() override {}
};

// `count` records of the third quarter of 2023 made from one row, serials 1 to count, through one
// prepared statement.
void AddMany(store::Database& db, CaseKind kind, const ReportRow& row, int count) {
    const QString table = QString::fromLatin1(domain::TablesOf(kind).cases.data());
    const QStringList columns = db.columnsOf(table);
    QVariantMap values = ToValues(With(With(row, "ev", "2023"), "negyed", "3"));
    values.insert(QStringLiteral("floppy"), QStringLiteral("0"));
    QVariantList bound;
    int serial = -1;
    for (const QString& c : columns) {
        QVariant v;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (it.key().compare(c, Qt::CaseInsensitive) == 0)
                v = it.value();
        if (c == QLatin1String("sorszam"))
            serial = static_cast<int>(bound.size());
        bound << v;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    store::Transaction transaction(db);
    QSqlQuery insert = db.prepare(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QLatin1String(", "))));
    for (int i = 1; i <= count; ++i) {
        bound[serial] = i;
        store::Database::run(insert, bound);
    }
    transaction.commit();
}

struct Quarter {
    QTemporaryDir dir;
    store::Database db;
    QString dest = dir.filePath(QStringLiteral("dest"));
    QString work = dir.filePath(QStringLiteral("work"));

    Quarter() {
        QDir(dir.path()).mkpath(QStringLiteral("dest"));
        QDir(dir.path()).mkpath(QStringLiteral("work"));
        db.create(dir.filePath(QStringLiteral("stat7.db")), QStringLiteral("pelmor"));
        AddEmployer(db);
        AddMany(db, CaseKind::Incapacity, IncapacityRow(), kIncapacity);
        AddMany(db, CaseKind::Csed, CsedRow(), kChildcare);
        AddMany(db, CaseKind::Gyed, GyedRow(), kChildcare);
        for (CaseKind kind : domain::kAllCaseKinds) {
            AddPeriod(db, kind, "2023", 3, kind == CaseKind::Incapacity ? kIncapacity : kChildcare,
                      0);
            store::Transaction transaction(db);
            for (int i = 1; i <= kCorrections; ++i)
                AddCorrection(db, kind, "2023", "3", i, "2023", "3");
            transaction.commit();
        }
        for (const char* category : {"1", "2", "3"})
            AddHavi(db, With(HaviRow("202309"), "FOGL_JELL", category), "0");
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
