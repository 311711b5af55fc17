/*
 * Filters the application's events until the first Show of a top-level window that is not ignored,
 * then lets a timer save the picture and run then_. The filter never consumes an event. A window
 * must be passed to ignore() before it is shown.
 */
#include "ui/app/Screenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace dornave::ui {

namespace {
// Long enough for the window manager to map the window and for its first paint.
constexpr int kAfterShowMs = 700;
} // namespace

ScreenshotOfFirstWindow::ScreenshotOfFirstWindow(QString path, std::function<void()> then,
                                                 QObject* parent)
    : QObject(parent), path_(std::move(path)), then_(std::move(then)) {
    // With an empty path no filter is installed, and finished() stays false.
    if (!path_.isEmpty())
        qApp->installEventFilter(this);
}

void ScreenshotOfFirstWindow::ignore(const QWidget* window) {
    ignored_.insert(window);
}

bool ScreenshotOfFirstWindow::eventFilter(QObject* watched, QEvent* event) {
    if (taken_ || event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || ignored_.contains(window))
        return false;
    // Set before the wait, so a window shown in the meantime does not start a second picture.
    taken_ = true;
    qApp->removeEventFilter(this);
    // The QPointer turns null if the window is destroyed during the wait.
    QTimer::singleShot(kAfterShowMs, this, [this, target = QPointer<QWidget>(window)] {
        if (target)
            save(target);
        else
            std::fprintf(stderr, "A képernyőkép nem készült el: az ablak bezárult.\n");
        finished_ = true;
        if (then_)
            then_();
    });
    return false;
}

void ScreenshotOfFirstWindow::save(QWidget* window) {
    if (window->grab().save(path_, "PNG"))
        std::fprintf(stdout, "Képernyőkép: %s\n", qUtf8Printable(path_));
    else
        std::fprintf(stderr, "A képernyőkép nem menthető: %s\n", qUtf8Printable(path_));
    std::fflush(stdout);
}

} // namespace dornave::ui
