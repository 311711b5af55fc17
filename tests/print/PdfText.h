#pragma once

#include "print/BandedReport.h"

#include <QString>
#include <QStringList>

namespace dornave::print::test {

// What a reader of the PDF gets: the text with every whitespace run folded to one blank (so
// that wrapped lines still match), the page count and whether the pages are A4.
struct PdfContent {
    QString text;
    int pages = 0;
    bool a4 = false;
};

// How the text is read: in the page's reading order, or in the order it was drawn (a form whose
// indented captions a reader would otherwise split into columns).
enum class Reading { Flow, Drawn };

// Writes the report to a PDF in a temporary folder and reads it back with poppler's tools.
PdfContent Rendered(const BandedReport& report, Reading reading = Reading::Flow);

void ExpectTexts(const PdfContent& pdf, const QStringList& texts);

} // namespace dornave::print::test
