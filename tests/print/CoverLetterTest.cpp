/*
 * Checks the quarterly and monthly cover letters by rendering them and searching the extracted
 * text. The helpers at the top build inputs with a fixed employer, period number and print date,
 * so a test varies just the year and, for the quarterly letter, the counts. The year matters most:
 * it selects the legal wording of the monthly letter and affects the GYED file size in the
 * quarterly one.
 */
#include "print/CoverLetter.h"
#include "print/PdfText.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dornave::print;
using namespace dornave::print::test;
using namespace Qt::StringLiterals;

namespace {

const Employer kTorzs{u"12345678242"_s, u"0123456789"_s, u"12345678842111301"_s,
                      u"Őrségi Fűrészüzem Kft."_s, u"9941 Őriszentpéter, Fő út 12."_s};

// These captions are expected on both letters, each followed by the matching value from kTorzs, so
// the two constants have to change together.
const QStringList kEmployerTexts{u"ADÓSZÁM: 12345678242"_s,
                                 u"NYILVÁNTARTÁSI SZÁM: 0123456789"_s,
                                 u"KSH SZÁM: 12345678842111301"_s,
                                 u"MUNKÁLTATÓ NEVE: Őrségi Fűrészüzem Kft."_s,
                                 u"CÍME: 9941 Őriszentpéter, Fő út 12."_s,
                                 u"Törzs adatok"_s};

// The quarter is fixed at 1, so evek reads 2024. 1. for the year 2024. Each count pair holds new
// items first and deletions second, the order in which Figures prints them.
QuarterlyLetterInput Quarterly(int year, QuarterlyCounts incapacity, QuarterlyCounts csed,
                               QuarterlyCounts gyed) {
    return {.torzs = kTorzs,
            .year = year,
            .evek = PeriodText(year, ReportPeriod::Quarter, 1),
            .incapacity = incapacity,
            .csed = csed,
            .gyed = gyed,
            .printedAt = QDateTime(QDate(2024, 4, 5), QTime(9, 7, 3))};
}

// The month is fixed at 3, which gives 2016. 03. for 2016. The letter takes a date without a time,
// unlike the quarterly one.
MonthlyLetterInput Monthly(int year) {
    return {kTorzs, year, PeriodText(year, ReportPeriod::Month, 3), QDate(2024, 4, 5)};
}

// The three lines of one kind's block, as the text extraction yields them.
QString Figures(const QString& heading, qint64 n, qint64 d, qint64 size) {
    return u"%1 JELENTETT ÚJ TÉTELEK SZÁMA: %2 TÖRLŐ TÉTELEK SZÁMA: %3 KELETKEZETT FÁJL MÉRETE: "
           u"%4 byte"_s.arg(heading)
               .arg(n)
               .arg(d)
               .arg(size);
}

} // namespace

// A month is padded to two digits while a quarter is not: 3 becomes 03, but 1 stays 1. Both end in
// a full stop.
TEST(CoverLetter, PeriodText) {
    EXPECT_EQ(PeriodText(2024, ReportPeriod::Quarter, 1), u"2024. 1."_s);
    EXPECT_EQ(PeriodText(2024, ReportPeriod::Month, 3), u"2024. 03."_s);
    EXPECT_EQ(PeriodText(2023, ReportPeriod::Month, 12), u"2023. 12."_s);
}

TEST(CoverLetter, QuarterlyLetterCarriesEveryTextAndFigure) {
    // GYED has no records here and must still print its block, with zero items and a size of 0
    // bytes.
    const auto pdf = Rendered(QuarterlyCoverLetter(Quarterly(2024, {138, 2}, {10, 1}, {0, 0})));
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.a4);
    ExpectTexts(pdf, kEmployerTexts);
    ExpectTexts(pdf, {u"KÍSÉRŐ JEGYZÉK"_s,
                      u"ÖSSZESÍTŐ JELENTÉS A 2024. 1. NEGYEDÉV LEZÁRT KERESŐKÉPTELEN ESETEIRŐL,"_s,
                      u"GYERMEKGONDOZÁSI DÍJAT ÉS CSECSEMŐGONDOZÁSI DÍJ IGÉNYBEVEVŐKRŐL"_s,
                      Figures(u"Jelentés adatok (Keresőképtelen esetek)"_s, 138, 2, 20300),
                      Figures(u"Jelentés adatok (CSED)"_s, 10, 1, 1297),
                      Figures(u"Jelentés adatok (GYED)"_s, 0, 0, 0), u"MUNKÁLTATÓ"_s,
                      u"Készült: 2024.04.05 09:07:03"_s, u"Dornave for Windows V7.56"_s});
}

TEST(CoverLetter, QuarterlyGyedSizeFollowsTheReportYear) {
    // The empty braces stand for kinds without records, and the incapacity block is expected to
    // show zeros for them. Five new items and one deletion must give 792 bytes for 2014.
    const auto pdf = Rendered(QuarterlyCoverLetter(Quarterly(2014, {}, {}, {5, 1})));
    ExpectTexts(pdf, {Figures(u"Jelentés adatok (GYED)"_s, 5, 1, 792),
                      Figures(u"Jelentés adatok (Keresőképtelen esetek)"_s, 0, 0, 0)});
}

TEST(CoverLetter, MonthlyLetterCarriesEveryText) {
    const auto pdf = Rendered(MonthlyCoverLetter(Monthly(2016)));
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_TRUE(pdf.a4);
    ExpectTexts(pdf, kEmployerTexts);
    ExpectTexts(pdf,
                {u"EMBERI ERŐFORRÁSOK MINISZTÉRIUMA"_s, u"KÍSÉRŐ JEGYZÉK"_s,
                 u"HAVI EGÉSZSÉGBIZTOSÍTÁSI STATISZTIKAI JELENTÉS 2016. 03."_s,
                 u"Beküldendő: a területileg illetékes kormányhivatal egészségbiztosítási pénztári "
                 u"feladatokat ellátó főosztálya"_s,
                 u"Az adatszolgáltatás statisztikai célra történik! Valótlan adatok közlése, az "
                 u"adatszolgáltatás megtagadása, a késedelmes adatszolgáltatás büntető-, illetve "
                 u"szabálysértési eljárást vonhat maga után."_s,
                 u"Készült: 2024.04.05"_s, u"Az adatszolgáltató felelős vezetőjének"_s,
                 u"Kitöltő"_s, u"neve (nyomtatott betűvel)……………………….……….……."_s,
                 u"elérési telefonszáma……………………….……….…………."_s,
                 u"e-mail címe……………………….……….……………………."_s, u"aláírása……………………….……….…….…….…….………"_s});
    // The signature caption belongs to two people, the responsible manager and the person filling
    // in the form, so it must appear twice.
    EXPECT_EQ(pdf.text.count(u"aláírása"_s), 2);
}

TEST(CoverLetter, MonthlyTitleBandByYear) {
    // The closing full stop matters: the longer EU wording has a comma at that place, so this text
    // can't be found inside it.
    const QString kotelezo = u"Korm. rendelet alapján kötelező."_s;
    const QString registration = u"Nyilvántartási szám: 1514."_s;
    const QString eu = u"Korm. rendelet alapján kötelező, figyelemmel a 883/2004/EK és "
                       u"987/2009/EK rendeletekre"_s;
    // 2011, 2012 and 2013 each cite a decree of their own, while the years listed from 2014 on
    // share one decree and the EU wording.
    struct Case {
        int year;
        QString legalBasis, obligation;
    } cases[] = {
        {2011, u"Az adatszolgáltatás a 257/2010. (XI. 9.)"_s, kotelezo},
        {2016, u"Az adatszolgáltatás a 288/2009. (XII. 15.)"_s, eu},
        // after a later year, as a second run of the same session makes it
        {2012, u"Az adatszolgáltatás a 243/2011. (XI. 22.)"_s, kotelezo},
        {2013, u"Az adatszolgáltatás a 340/2012. (XII. 5.)"_s, kotelezo},
        {2014, u"Az adatszolgáltatás a 288/2009. (XII. 15.)"_s, eu},
        {2023, u"Az adatszolgáltatás a 288/2009. (XII. 15.)"_s, eu},
        {2026, u"Az adatszolgáltatás a 288/2009. (XII. 15.)"_s, eu},
    };
    for (const auto& c : cases) {
        const auto pdf = Rendered(MonthlyCoverLetter(Monthly(c.year)));
        ExpectTexts(pdf, {c.legalBasis, c.obligation, registration});
        // Finding the expected wording doesn't rule out the other one, so the word peculiar to the
        // EU text must be present exactly when that text is expected.
        EXPECT_EQ(pdf.text.contains(u"figyelemmel"_s), c.obligation == eu) << c.year;
    }

    // For 2010 the letter must still render, but without a legal basis or registration number.
    const auto unknown = Rendered(MonthlyCoverLetter(Monthly(2010)));
    EXPECT_FALSE(unknown.text.contains(u"Az adatszolgáltatás a"_s));
    EXPECT_FALSE(unknown.text.contains(registration));
}

TEST(CoverLetter, UnwritablePathFails) {
    QTemporaryDir dir;
    // The parent directories don't exist, and WritePdf must report that by returning false.
    EXPECT_FALSE(MonthlyCoverLetter(Monthly(2016)).WritePdf(dir.filePath(u"no/such/x.pdf"_s)));
}
