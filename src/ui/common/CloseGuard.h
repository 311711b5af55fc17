#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace dornave::ui {

// A window that closes only through its own buttons. Any other attempt (the title bar's close
// button, Alt+F4, Escape in a dialog) shows the message and the window stays open.
class CloseGuard : public QObject {
    Q_OBJECT

public:
    inline static const QString Message =
        QStringLiteral("Csak nyomógombbal lehet bezárni az ablakot!");

    explicit CloseGuard(QWidget* window);

    // The path of the window's own buttons: closes it (a dialog's exec() returns Rejected).
    void close();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isCloseAttempt(const QEvent* event) const;

    QWidget* window_;
    bool allowed_ = false;
};

} // namespace dornave::ui
