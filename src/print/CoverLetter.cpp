/*
 * Composes the cover letters that go with the quarterly and the monthly report. Both functions
 * take prepared input and return a BandedReport of titles, employer data and room for signatures,
 * which the caller renders. The quarterly letter adds a block of record counts and file size for
 * each of the three kinds of case. The monthly one picks its legal text by year and ends in two
 * signature blocks side by side. PeriodText formats a year with its month or quarter.
 */
#include "print/CoverLetter.h"

#include "domain/report/ReportFiles.h"

#include <array>

using namespace Qt::StringLiterals;

namespace dornave::print {

namespace {

using domain::report::CaseKind;

// Point size and weight; the small styles are for the monthly letter's top corners and signature
// lines.
constexpr TextStyle kTitleStyle{14, true};
constexpr TextStyle kSubtitleStyle{10, true};
constexpr TextStyle kBodyStyle{10, false};
constexpr TextStyle kSmallStyle{8, false};
constexpr TextStyle kSmallBoldStyle{8, true};

// Each row holds from its year until the next row's; the last one for every later year.
struct MonthlyTitleTexts {
    int fromYear;
    // This and the next two texts become the separate lines of one right-aligned text band, in
    // this order.
    const char* legalBasis;
    const char* obligation;
    const char* registration;
};

// Rows must stay in ascending order of year, because TitleTexts keeps the last one that applies.
constexpr std::array kMonthlyTitleTexts{
    MonthlyTitleTexts{2011, "Az adatszolgáltatás a 257/2010. (XI. 9.)",
                      "Korm. rendelet alapján kötelező.", "Nyilvántartási szám: 1514."},
    MonthlyTitleTexts{2012, "Az adatszolgáltatás a 243/2011. (XI. 22.)",
                      "Korm. rendelet alapján kötelező.", "Nyilvántartási szám: 1514."},
    MonthlyTitleTexts{2013, "Az adatszolgáltatás a 340/2012. (XII. 5.)",
                      "Korm. rendelet alapján kötelező.", "Nyilvántartási szám: 1514."},
    MonthlyTitleTexts{2014, "Az adatszolgáltatás a 288/2009. (XII. 15.)",
                      "Korm. rendelet alapján kötelező, figyelemmel a 883/2004/EK és "
                      "987/2009/EK rendeletekre",
                      "Nyilvántartási szám: 1514."},
};

// A year before the table gets no legal text rather than another year's.
QStringList TitleTexts(int year) {
    const MonthlyTitleTexts* found = nullptr;
    // Runs on past the first match so that the latest applicable row wins: 2012 gives the second
    // row, 2020 the last, and 2010 none, which leaves the column beside the ministry's name empty.
    for (const auto& t : kMonthlyTitleTexts)
        if (t.fromYear <= year)
            found = &t;
    if (!found)
        return {};
    return {QString::fromUtf8(found->legalBasis), QString::fromUtf8(found->obligation),
            QString::fromUtf8(found->registration)};
}

// The block is framed by default, as the third member is left out.
FieldBlock QuarterlyFigures(const QString& heading, CaseKind kind, int year,
                            const QuarterlyCounts& c) {
    // The size is worked out from the record counts, not read from a file, so the counts must be
    // those of the file the letter goes with.
    const qint64 size =
        domain::report::QuarterFileSize(kind, year, c.newRecords, c.deletionRecords);
    return {heading,
            {{u"JELENTETT ÚJ TÉTELEK SZÁMA:"_s, QString::number(c.newRecords)},
             {u"TÖRLŐ TÉTELEK SZÁMA:"_s, QString::number(c.deletionRecords)},
             {u"KELETKEZETT FÁJL MÉRETE:"_s, QString::number(size) + u" byte"_s}}};
}

// Returns a stack of two bands for one column: the heading, then the lines to fill in by hand. The
// empty first line and the 5 mm gaps leave room to write; five lines have four gaps, 20 mm in all.
std::vector<TextBand> SignatureBlock(const QString& heading) {
    return {
        TextBand{{heading}, Align::Left, kSubtitleStyle},
        TextBand{{u""_s, u"neve (nyomtatott betűvel)……………………….……….……."_s,
                  u"elérési telefonszáma……………………….……….…………."_s,
                  u"e-mail címe……………………….……….……………………."_s, u"aláírása……………………….……….…….…….…….………"_s},
                 Align::Left,
                 kSmallStyle,
                 5}};
}

} // namespace

// Months are padded to two digits and quarters are not: March 2024 gives "2024. 03." and its first
// quarter "2024. 1.".
QString PeriodText(int year, ReportPeriod period, int number) {
    const int width = period == ReportPeriod::Month ? 2 : 1;
    return u"%1. %2."_s.arg(year).arg(number, width, 10, QLatin1Char('0'));
}

// Uses the report's defaults, portrait A4 with 10 mm margins and 3 mm between bands. That gap also
// applies around a spacer, so Spacer{10} sets the signature 3 + 10 + 3 = 16 mm below the last
// block.
BandedReport QuarterlyCoverLetter(const QuarterlyLetterInput& in) {
    const Employer& t = in.torzs;
    BandedReport r;
    r.Add(TextBand{{u"KÍSÉRŐ JEGYZÉK"_s}, Align::Center, kTitleStyle})
        .Add(TextBand{
            {u"ÖSSZESÍTŐ JELENTÉS A "_s + in.evek + u" NEGYEDÉV LEZÁRT KERESŐKÉPTELEN ESETEIRŐL,"_s,
             u"GYERMEKGONDOZÁSI DÍJAT ÉS CSECSEMŐGONDOZÁSI DÍJ IGÉNYBEVEVŐKRŐL"_s},
            Align::Center,
            kSubtitleStyle})
        .Add(Spacer{4})
        .Add(FieldBlock{u"Törzs adatok"_s,
                        {{u"NYILVÁNTARTÁSI SZÁM:"_s, t.nyilv_szam},
                         {u"KSH SZÁM:"_s, t.ksh_szam},
                         {u"MUNKÁLTATÓ NEVE:"_s, t.nev},
                         {u"CÍME:"_s, t.cim},
                         {u"ADÓSZÁM:"_s, t.ado}}})
        .Add(QuarterlyFigures(u"Jelentés adatok (Keresőképtelen esetek)"_s, CaseKind::Incapacity,
                              in.year, in.incapacity))
        .Add(QuarterlyFigures(u"Jelentés adatok (CSED)"_s, CaseKind::Csed, in.year, in.csed))
        .Add(QuarterlyFigures(u"Jelentés adatok (GYED)"_s, CaseKind::Gyed, in.year, in.gyed))
        .Add(Spacer{10})
        .Add(SignatureLine{u"MUNKÁLTATÓ"_s});
    // No page number is given, so the program's name is painted on the right.
    r.SetFooter({u"Készült: "_s + in.printedAt.toString(u"yyyy.MM.dd HH:mm:ss"_s),
                 u"Dornave for Windows V7.56"_s});
    return r;
}

// Sets no footer, so the body may run to the bottom of the page; the date is printed in the body
// instead. The year selects the legal text, while the period in the title comes ready-made in
// `evek`.
BandedReport MonthlyCoverLetter(const MonthlyLetterInput& in) {
    const Employer& t = in.torzs;
    BandedReport r;
    // Two equal columns of 92 mm on this page, the sender's ministry on the left and the legal
    // text on the right. The taller one decides where the next band starts.
    r.Add(ColumnsBand{
              {{TextBand{{u"EMBERI ERŐFORRÁSOK MINISZTÉRIUMA"_s}, Align::Left, kSmallBoldStyle}},
               {TextBand{TitleTexts(in.year), Align::Right, kSmallStyle}}}})
        .Add(Spacer{6})
        .Add(TextBand{{u"KÍSÉRŐ JEGYZÉK"_s}, Align::Center, kTitleStyle})
        .Add(TextBand{{u"HAVI EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS"_s, in.evek},
                      Align::Center,
                      kSubtitleStyle})
        .Add(Spacer{4})
        .Add(FieldBlock{u"Törzs adatok"_s,
                        {{u"ADÓSZÁM:"_s, t.ado},
                         {u"KSH SZÁM:"_s, t.ksh_szam},
                         {u"MUNKÁLTATÓ NEVE:"_s, t.nev},
                         {u"CÍME:"_s, t.cim},
                         {u"NYILVÁNTARTÁSI SZÁM:"_s, t.nyilv_szam}}})
        .Add(FieldBlock{{},
                        {{u"Beküldendő:"_s, u"a területileg illetékes kormányhivatal "
                                            u"egészségbiztosítási pénztári feladatokat ellátó "
                                            u"főosztálya"_s}},
                        false})
        .Add(TextBand{{u"Az adatszolgáltatás statisztikai célra történik! Valótlan adatok "
                       u"közlése, az adatszolgáltatás megtagadása, a késedelmes "
                       u"adatszolgáltatás büntető-, illetve szabálysértési eljárást vonhat "
                       u"maga után."_s},
                      Align::Left,
                      kBodyStyle})
        .Add(FieldBlock{{}, {{u"Készült:"_s, in.printedOn.toString(u"yyyy.MM.dd"_s)}}, false})
        .Add(Spacer{6})
        .Add(ColumnsBand{{SignatureBlock(u"Az adatszolgáltató felelős vezetőjének"_s),
                          SignatureBlock(u"Kitöltő"_s)}});
    return r;
}

} // namespace dornave::print
