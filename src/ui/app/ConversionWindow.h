#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace dornave::ui {

// Tkonv_spl: shown while the data of an older database is copied. No events are processed while
// rows are copied, so the window paints itself on every step; a progress bar stands where the
// running file-copy animation was.
class ConversionWindow : public QDialog {
public:
    explicit ConversionWindow(QWidget* parent = nullptr);

    // The first call shows the window, centred on the screen; every call moves the bar.
    void progress(int done, int total);

private:
    QLabel* text_;
    QProgressBar* bar_;
    int shownPercent_ = -1;
};

} // namespace dornave::ui
