#include "ui/print/PrintPreview.h"

#include "print/BandedReport.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace dornave::ui {

void ShowPrintPreview(const print::BandedReport& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.Layout());
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* p) { report.Render(*p); });
    preview.exec();
}

} // namespace dornave::ui
