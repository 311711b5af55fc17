/*
 * Shows a text and a progress bar during a copy that does not return to the event loop. The first
 * progress() call sizes, centres and shows the window; each call then moves the bar and forces a
 * repaint when the whole percentage has changed.
 */
#include "ui/app/ConversionWindow.h"

#include "store/TakeOver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace dornave::ui {

ConversionWindow::ConversionWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      text_(new QLabel(store::kConversionText, this)), bar_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("Tkonv_spl"));
    setWindowTitle(store::kConversionCaption);
    setWindowModality(Qt::ApplicationModal);
    text_->setAlignment(Qt::AlignCenter);
    QFont font = text_->font();
    font.setBold(true);
    text_->setFont(font);
    bar_->setObjectName(QStringLiteral("folyamat"));
    bar_->setAccessibleName(store::kConversionText);
    // A range of 0 to 0 is Qt's busy indicator, until progress() sets the real total.
    bar_->setRange(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(bar_);
    setMinimumWidth(360);
}

void ConversionWindow::progress(int done, int total) {
    if (!isVisible()) {
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
        // Once, before the copy starts, so that the window is mapped and painted.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    bar_->setRange(0, total);
    bar_->setValue(done);
    // The qint64 keeps done * 100 from overflowing an int; 50 of 200 gives 25, and a total of 0
    // counts as 100.
    const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        repaint();
    }
}

} // namespace dornave::ui
