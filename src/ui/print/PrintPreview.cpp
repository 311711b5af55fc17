/*
 * Runs a modal print preview that has the report draw itself whenever the dialog asks for pages.
 */
#include "ui/print/PrintPreview.h"

#include "print/BandedReport.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace dornave::ui {

void ShowPrintPreview(const print::BandedReport& report, QWidget* parent, PreviewOptions options) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report.Layout());
    QPrintPreviewDialog preview(&printer, parent);
    // Capturing the report by reference works because exec() returns only after the preview has
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* p) { report.Render(*p); });
    // The dialog has no accessor for its page view, so it is looked up among the children.
    if (options.actualSize)
        if (auto* pages = preview.findChild<QPrintPreviewWidget*>())
            pages->setZoomFactor(1.0);
    if (options.maximised)
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
    preview.exec();
}

} // namespace dornave::ui
