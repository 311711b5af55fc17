/*
 * Renders a one-line report and checks that its preview has one page.
 */
#include "ui/print/PrintPreview.h"

#include "print/BandedReport.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dornave;

TEST(PrintPreview, ShowsTheRenderedPagesModally) {
    print::BandedReport report;
    report.Add(print::TextBand{{QStringLiteral("KÍSÉRŐ JEGYZÉK")}});

    int pages = -1;
    // The preview blocks the test until it is closed, so a timer started beforehand reads the page
    // count and rejects the dialog from within its event loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        pages = dialog->findChild<QPrintPreviewWidget*>()->pageCount();
        dialog->reject();
    });
    poll.start(20);

    ui::ShowPrintPreview(report, nullptr);
    EXPECT_EQ(pages, 1);
}
