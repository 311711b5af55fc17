/*
 * Prints a report to a temporary PDF and turns it back into text, a page count and an A4 flag by
 * running pdftotext and pdfinfo, so that tests can look for phrases in it. Checks on the way are
 * non-fatal: a program that does not start is recorded as a failure and leaves empty content.
 */
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace dornave::print::test {

namespace {

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished()) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

PdfContent Rendered(const BandedReport& report, Reading reading) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"report.pdf"_s);
    EXPECT_TRUE(report.WritePdf(pdf));
    QStringList args{u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s};
    // Put in front so that the option stands before the file name and the "-" that sends the text
    // to standard output.
    if (reading == Reading::Drawn)
        args.prepend(u"-raw"_s);
    QString text = Run(u"pdftotext"_s, args);
    text.replace(QRegularExpression(u"\\s+"_s), u" "_s);
    const QString info = Run(u"pdfinfo"_s, {pdf});
    const auto pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info);
    return {text, pages.hasMatch() ? pages.captured(1).toInt() : 0,
            info.contains(QRegularExpression(u"Page size:.*\\(A4\\)"_s))};
}

void ExpectTexts(const PdfContent& pdf, const QStringList& texts) {
    for (const auto& t : texts)
        EXPECT_TRUE(pdf.text.contains(t)) << t.toStdString() << "\n in: " << pdf.text.toStdString();
}

} // namespace dornave::print::test
