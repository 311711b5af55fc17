#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QWidget;

namespace dornave::ui {

// Saves a PNG picture of the first top-level window the program shows (message boxes included,
// the splash not), shortly after it is painted, then runs `then` (the program ends there): the
// way to see a start on a machine without a display. Does nothing with an empty path.
class ScreenshotOfFirstWindow : public QObject {
    Q_OBJECT

public:
    explicit ScreenshotOfFirstWindow(QString path, std::function<void()> then = {},
                                     QObject* parent = nullptr);

    // The windows that do not count (the splash).
    void ignore(const QWidget* window);
    // Whether the picture was taken (or could not be) and `then` has run.
    bool finished() const { return finished_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void save(QWidget* window);

    QString path_;
    std::function<void()> then_;
    QSet<const QWidget*> ignored_;
    bool taken_ = false;
    bool finished_ = false;
};

} // namespace dornave::ui
