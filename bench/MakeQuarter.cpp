// Makes the benchmarks' quarter as a new database file for bench/compare.sh.
// Usage: bench_make_quarter FILE  (the password is the program's default setting)

#include "QuarterDatabase.h"
#include "store/StoreError.h"
#include "store/StoreSettings.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_make_quarter FILE\n");
        return 2;
    }
    try {
        dornave::store::Database db;
        db.create(QString::fromLocal8Bit(argv[1]), dornave::store::StoreSettings::kDefaultPassword);
        dornave::bench::FillQuarter(db);
    } catch (const dornave::store::StoreError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
