// The list window's name filter over 90,000 incapacity records and the import of a DOS export
// file of 100,000 lines, each beside the sqlite3 command-line tool doing the same on the same
// data in the same run.

#include "domain/common/CaseKind.h"
#include "store/CaseList.h"
#include "store/Database.h"
#include "store/DosImport.h"
#include "store/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace dornave;
using domain::CaseKind;
using domain::lists::ListFilter;
using domain::lists::ListOrder;

namespace {

// The loops below run from 1 to this count, and the surname cycle of 20 divides it evenly.
constexpr int kRecords = 90000;
constexpr int kLines = 100000;
const QString kPassword = QStringLiteral("pelmor");

const char* const kSurnames[] = {"Kovács",   "Nagy", "Tóth",   "Szabó",  "Horváth",
                                 "Varga",    "Kiss", "Molnár", "Németh", "Farkas",
                                 "Balogh",   "Papp", "Takács", "Juhász", "Lakatos",
                                 "Mészáros", "Oláh", "Simon",  "Rácz",   "Fekete"};
const char* const kGivenNames[] = {"Éva", "Anna", "Ödön", "Béla", "Ilona", "Péter", "Zsófia"};

// Picks the two names by separate remainders, whose divisors must match the array lengths. 20 and
// 7 share no factor, so 140 different pairs come before one repeats: i = 20 gives Kovács Zsófia,
// and i = 160 gives it again.
QString Name(int i) {
    return QString::fromUtf8(kSurnames[i % 20]) + u' ' + QString::fromUtf8(kGivenNames[i % 7]);
}

// A list query run by the sqlite3 tool: the time it reports for the statement, in seconds.
double Sqlite3QueryTime(const QString& db, const QString& sql) {
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {db});
    p.write((".timer on\n" + sql + ";\n").toUtf8());
    // End of input makes the tool quit; with the channel left open, the wait below, which has no
    // time limit, would not end.
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const auto m = QRegularExpression(QStringLiteral("Run Time: real ([0-9.]+)"))
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    // -1 stands for output without a timing line, as when the tool could not be started.
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Members are built in declaration order and destroyed in reverse, so dir must stay first: path is
// made from it, and the database object goes before the directory is removed.
struct Records {
    QTemporaryDir dir;
    store::Database db{QStringLiteral("bench-lists")};
    QString path = dir.filePath(QStringLiteral("stat7.db"));

    Records() {
        db.create(path, kPassword);
        store::Transaction transaction(db);
        QSqlQuery insert = db.prepare(
            QStringLiteral("INSERT INTO tetelek (ev, negyed, sorszam, taj, nev, ker_kezd, ker_veg, "
                           "tap_alap, floppy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '1')"));
        // The serial runs on across the quarters, so no key repeats: row 1 goes to quarter 2 with
        // TAJ 000000001, row 4 to quarter 1.
        for (int i = 1; i <= kRecords; ++i)
            store::Database::run(insert,
                                 {QStringLiteral("2023"), QString::number(i % 4 + 1), i,
                                  QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')), Name(i),
                                  QStringLiteral("2023-03-01"), QStringLiteral("2023-03-10"),
                                  QStringLiteral("  1425.00")});
        transaction.commit();
    }
};

// Built at the first call and kept for the whole run, since the library may call a benchmark
// function several times to settle its iteration count. The first call comes from a benchmark,
// after main has made the application object.
Records& Shared() {
    static Records records;
    return records;
}

// Lower case against the stored capital K, so a match needs case folding. Every twentieth name is
// a Kovács, which makes 90,000 / 20 = 4,500 records.
const ListFilter kKovacs{.nevPrefix = "kovács"};

// What the window does on "Szűrés": the record count, then the first page of the grid.
void BM_NamePrefixWindow(benchmark::State& state) {
    // Made ahead of the loop, so that neither filling the database nor building the list counts in
    // the time.
    const store::CaseList list(Shared().db, CaseKind::Incapacity);
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.count(kKovacs));
        benchmark::DoNotOptimize(list.rows(kKovacs, 0, 200));
    }
}
BENCHMARK(BM_NamePrefixWindow)->Unit(benchmark::kMillisecond);

// The list query of a printed list: every selected row through the stored query.
void BM_NamePrefixList(benchmark::State& state) {
    const store::CaseList list(Shared().db, CaseKind::Incapacity);
    for (auto _ : state) {
        int rows = 0;
        list.listahoz(kKovacs, ListOrder::None, [&rows](const store::Row&) { ++rows; });
        state.counters["rows"] = rows;
    }
}
BENCHMARK(BM_NamePrefixList)->Unit(benchmark::kMillisecond);

// sqlite3 on the same data: its LIKE folds ASCII letters only, the nearest it has.
void BM_Sqlite3NamePrefixCount(benchmark::State& state) {
    Shared();
    for (auto _ : state)
        state.SetIterationTime(Sqlite3QueryTime(
            Shared().path,
            QStringLiteral("SELECT count(*) FROM tetelek WHERE nev LIKE 'Kovács%'")));
}
// Manual time takes the figure the tool printed, so starting the process stays out of the result.
BENCHMARK(BM_Sqlite3NamePrefixCount)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Sqlite3NamePrefixList(benchmark::State& state) {
    Shared();
    for (auto _ : state)
        state.SetIterationTime(Sqlite3QueryTime(
            Shared().path, QStringLiteral(".output /dev/null\nSELECT * FROM korrekcios WHERE nev "
                                          "LIKE 'Kovács%'")));
}
BENCHMARK(BM_Sqlite3NamePrefixList)->UseManualTime()->Unit(benchmark::kMillisecond);

// The export file of kLines case lines in Windows-1250, and the same rows as CSV.
struct ExportFile {
    QTemporaryDir dir;
    QString dos = dir.filePath(QStringLiteral("zart_ceg.txt"));
    QString csv = dir.filePath(QStringLiteral("tetelek.csv"));

    ExportFile() {
        // Both files are local, so they are flushed and closed when the constructor returns,
        // before an import reads them.
        QFile d(dos), c(csv);
        d.open(QIODevice::WriteOnly);
        c.open(QIODevice::WriteOnly);
        for (int i = 1; i <= kLines; ++i) {
            // Two years of serials: five digits hold no more.
            const QByteArray year = i <= kLines / 2 ? "2023" : "2024";
            const int sorszam = (i - 1) % (kLines / 2) + 1;
            const QByteArray serial = QByteArray::number(sorszam).rightJustified(5, '0');
            const QByteArray taj = QByteArray::number(i).rightJustified(9, '0');
            // The accented letters of these names have the same one-byte codes in Latin-1 and
            // Windows-1250, so toLatin1 serves and the field stays 50 bytes wide. A name with ő or
            // ű would not survive it.
            const QByteArray name = Name(i).toLatin1().leftJustified(50, ' ');
            QByteArray line = "1502345678" + year + QByteArray::number(i % 4 + 1) + serial + taj +
                              name +
                              "219800101 1123412023030120230310"
                              "05"
                              "005000000000" +
                              "0123456"
                              "1"
                              "000"
                              "1"
                              "         "
                              "        "
                              "  "
                              "001425.00" +
                              "00009975"
                              "     ";
            d.write(line + "\r\n");
            c.write(year + ',' + QByteArray::number(i % 4 + 1) + ',' + QByteArray::number(sorszam) +
                    ',' + taj + ",\"" + Name(i).toUtf8().leftJustified(50, ' ') +
                    "\",2,1980-01-01,1,1234,1,2023-03-01,2023-03-10,5,5,0,0,0,123456,1,1,,"
                    "2020-01-01,,  1425.00,,9975,1,0\n");
        }
    }
};

ExportFile& Export() {
    static ExportFile file;
    return file;
}

// The import into a new database, its backup included; the database is made outside the time.
void BM_DosImport(benchmark::State& state) {
    // Writes the file before any clock starts: Export() is called again inside the timed span,
    // which would otherwise include making the file in the first round.
    Export();
    for (auto _ : state) {
        QTemporaryDir dir;
        store::Database db(QStringLiteral("bench-import"));
        db.create(dir.filePath(QStringLiteral("stat7.db")), kPassword);
        QElapsedTimer timer;
        timer.start();
        const auto result = store::ImportDosExport(db, Export().dos, QDate(2024, 1, 10));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        // An import that stopped early would look fast, so a wrong case count is reported as an
        // error.
        if (result.cases != kLines)
            state.SkipWithError(qPrintable(result.message));
    }
}
BENCHMARK(BM_DosImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Sqlite3ImportCsv(benchmark::State& state) {
    // Needed before the loop for the same reason as in BM_DosImport.
    Export();
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stat7.db"));
        {
            // The inner block destroys this Database object before the tool opens the same file.
            // The table then exists already, so .import takes the first CSV line as data, not as
            // column names.
            store::Database db(QStringLiteral("bench-csv"));
            db.create(path, kPassword);
        }
        QProcess p;
        QElapsedTimer timer;
        // Unlike the query benchmarks, this time includes starting the process.
        timer.start();
        p.start(QStringLiteral("sqlite3"),
                {path, QStringLiteral(".import --csv %1 tetelek").arg(Export().csv)});
        p.waitForFinished(-1);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Sqlite3ImportCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Qt's processes and database drivers need an application object, so it comes before the
    // benchmarks.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
