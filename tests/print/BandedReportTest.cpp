#include "print/BandedReport.h"
#include "PdfText.h"

#include <gtest/gtest.h>

using namespace dornave::print;
using namespace dornave::print::test;
using namespace Qt::StringLiterals;

TEST(BandedReport, BandsThatDoNotFitStartANewPageWithItsFooter) {
    BandedReport report;
    QStringList lines;
    for (int i = 1; i <= 60; ++i) {
        lines << u"sor %1"_s.arg(i, 3, 10, QLatin1Char('0'));
        report.Add(FieldBlock{u"Blokk %1"_s.arg(i), {{u"Érték:"_s, lines.back()}}});
    }
    report.SetFooter({u"Készült: ma"_s, u"lábléc"_s});

    const auto pdf = Rendered(report);
    EXPECT_GT(pdf.pages, 1);
    EXPECT_TRUE(pdf.a4);
    EXPECT_EQ(pdf.text.count(u"lábléc"_s), pdf.pages);
    ExpectTexts(pdf, lines);
}
