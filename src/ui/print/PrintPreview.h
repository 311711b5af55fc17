#pragma once

class QWidget;

namespace dornave::print {
class BandedReport;
}

namespace dornave::ui {

// Shows the report in a modal print preview, from which the user prints it or saves it as PDF
// ("Print to PDF"). Returns when the preview closes.
void ShowPrintPreview(const print::BandedReport& report, QWidget* parent);

} // namespace dornave::ui
