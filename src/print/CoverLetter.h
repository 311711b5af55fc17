#pragma once

#include "print/BandedReport.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace dornave::print {

// The employer master data as the letters show it (`torzs`).
struct Employer {
    QString ado;
    QString nyilv_szam;
    QString ksh_szam;
    QString nev;
    QString cim;
};

enum class ReportPeriod { Month, Quarter };

// `evek`: "2024. 1." for a quarter, "2024. 03." for a month.
QString PeriodText(int year, ReportPeriod period, int number);

struct QuarterlyCounts {
    qint64 newRecords = 0;
    qint64 deletionRecords = 0;
};

struct QuarterlyLetterInput {
    Employer torzs;
    int year = 0; // report year: decides the record lengths behind the file sizes
    QString evek;
    QuarterlyCounts incapacity;
    QuarterlyCounts csed;
    QuarterlyCounts gyed;
    QDateTime printedAt;
};

struct MonthlyLetterInput {
    Employer torzs;
    int year = 0; // report year: decides the texts of the title band
    QString evek;
    QDate printedOn;
};

// `Tkis_form`: sums up the three quarterly files of a quarterly run.
BandedReport QuarterlyCoverLetter(const QuarterlyLetterInput& in);

// `Tqrphavi`: goes with the monthly files of every run.
BandedReport MonthlyCoverLetter(const MonthlyLetterInput& in);

} // namespace dornave::print
