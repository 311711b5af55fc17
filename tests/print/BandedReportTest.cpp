/*
 * Renders small band reports and checks what can be read back from the PDF: page count, paper size
 * and text. The last test looks at the file on disk instead, at its mode and at what stands under
 * its name after WritePdf.
 */
#include "print/BandedReport.h"
#include "PdfText.h"
#include "support/FileMode.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dornave::print;
using namespace dornave::print::test;
using namespace Qt::StringLiterals;

TEST(BandedReport, BandsThatDoNotFitStartANewPageWithItsFooter) {
    BandedReport report;
    QStringList lines;
    for (int i = 1; i <= 60; ++i) {
        // Padding to three digits keeps the lines distinct in a text search: sor 1 would also be
        // found inside sor 10, while sor 001 matches one line.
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

TEST(BandedReport, TablesAndPageBreaks) {
    BandedReport report;
    // The second row fills just one of the three columns and must still print; PageBreak alone
    // accounts for the second page.
    report
        .Add(TableBand{{{u"Megnevezés"_s, 3, Align::Left}, {u"tp. folyt. nélkül"_s}, {u"Kiadás"_s}},
                       {{u"Esetek száma"_s, 1, 1}},
                       {{u"sor egy"_s, u"12"_s, u"345"_s}, {u"sor kettő"_s}}})
        .Add(PageBreak{})
        .Add(TextBand{{u"második oldal"_s}});
    const auto pdf = Rendered(report);
    EXPECT_EQ(pdf.pages, 2);
    ExpectTexts(pdf, {u"Esetek száma"_s, u"tp. folyt. nélkül"_s, u"sor egy"_s, u"345"_s,
                      u"sor kettő"_s, u"második oldal"_s});
}

// The PDF is private and complete: 0600 whatever the umask, and never written through a link; a
// link under its name is replaced itself.
TEST(BandedReport, ThePdfIsTheOwnersAloneAndNoLinkIsFollowed) {
    QTemporaryDir dir;
    BandedReport report;
    report.Add(TextBand{{u"szöveg"_s}});
    const QString path = dir.filePath(u"level.pdf"_s);
    dornave::testing::WithOpenUmask([&] { ASSERT_TRUE(report.WritePdf(path)); });
    EXPECT_EQ(dornave::testing::FileMode(path), 0600);

    const QString target = dir.filePath(u"cel.pdf"_s);
    const QString link = dir.filePath(u"link.pdf"_s);
    // The dangling round must come first, because the live round creates the target and nothing
    // removes it.
    for (const bool dangling : {true, false}) {
        SCOPED_TRACE(dangling ? "dangling link" : "live link");
        if (!dangling) {
            QFile victim(target);
            ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
            victim.write("victim");
        }
        // In the second round the name holds the PDF written by the first, and QFile::link fails
        // on a name already taken.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        EXPECT_TRUE(report.WritePdf(link));
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        // QFileInfo gives size 0 for a file that doesn't exist; the six bytes are the word victim,
        // untouched.
        EXPECT_EQ(QFileInfo(target).size(), dangling ? 0 : 6);
        EXPECT_EQ(QFile::exists(target), !dangling);
    }
}
