#pragma once

class QWidget;

namespace dornave::print {
class BandedReport;
}

namespace dornave::ui {

struct PreviewOptions {
    bool maximised = false;
    bool actualSize = false; // 100 % zoom rather than the whole page
};

// Shows the report in a modal print preview, from which the user prints it or saves it as PDF
// ("Print to PDF"). Returns when the preview closes.
void ShowPrintPreview(const print::BandedReport& report, QWidget* parent,
                      PreviewOptions options = {});

} // namespace dornave::ui
