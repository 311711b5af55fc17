#pragma once

#include "print/MonthlyForm.h"

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace dornave::print {

// A numbered line of the form: its caption and the line of the entry form whose counters it
// prints ("GYAP", "OSSZ", "BSZ_M").
struct PrintedLine {
    QString caption;
    std::string_view line;
};

// The texts of the layout of one reporting year.
struct MonthlyFormTexts {
    MonthlyFormLayout layout;
    QString title;
    std::vector<PrintedLine> headcounts; // section I; the line names a headcount counter
    std::vector<PrintedLine> sickPay;    // section II
    std::vector<PrintedLine> sickLeave;  // section III
    PrintedLine infantCare;              // section IV
    std::vector<PrintedLine> gyed;       // section IV, the GYED block
    QString sectionIV;
    QString expenditure;      // "Kiadás (FT)" or "Kiadás (FT)*"
    bool switchOvers = false; // the GYED block prints GYD_ATV
    QStringList footnotes;
};

MonthlyFormTexts MonthlyFormTextsOf(int year);

} // namespace dornave::print
