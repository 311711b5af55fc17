#pragma once

#include "print/CoverLetter.h"

#include <vector>

namespace dornave::store {
class Database;
}

namespace dornave::print {

struct NamedLetter {
    QString name; // "kisero_negyedeves", "kisero_havi": a file name without extension
    BandedReport report;
};

// The cover letters that go with a report run, in the order they are shown: for a quarter the
// quarterly letter, then the monthly one; for a month the monthly one alone. Both show the period
// chosen in the run. Reads `torzs` and counts each kind's records and correction entries of the
// quarter, whether or not the kind's file was written.
std::vector<NamedLetter> RunCoverLetters(store::Database& db, int year, ReportPeriod period,
                                         int number, const QDateTime& now);

} // namespace dornave::print
