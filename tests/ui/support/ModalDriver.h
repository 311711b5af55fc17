#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace dornave::ui::test {

// Drives the modal windows a test makes the program open: each time a modal window other than
// a message box is shown, the next queued handler runs inside that window's own event loop. A
// handler must leave its window closed; a window nobody expected, or one left open, fails the
// test and is closed.
class ModalDriver : public QObject {
public:
    ModalDriver() { qApp->installEventFilter(this); }
    ~ModalDriver() override {
        qApp->removeEventFilter(this);
        EXPECT_TRUE(handlers_.isEmpty()) << handlers_.size() << " modal windows never came";
    }

    template <typename Window> void expect(std::function<void(Window&)> handler) {
        handlers_.append([handler](QWidget* w) {
            auto* window = qobject_cast<Window*>(w);
            if (!window) {
                ADD_FAILURE() << "Another modal window came: " << qPrintable(w->objectName());
                return;
            }
            handler(*window);
        });
    }

    qsizetype pending() const { return handlers_.size(); }
    // The object names of the modal windows shown, in order.
    const QStringList& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal() || qobject_cast<QMessageBox*>(window))
            return false;
        seen_.append(window->objectName());
        std::function<void(QWidget*)> handler;
        if (handlers_.isEmpty())
            ADD_FAILURE() << "Unexpected modal window " << qPrintable(window->objectName());
        else
            handler = handlers_.takeFirst();
        QTimer::singleShot(0, window, [handler, target = QPointer<QWidget>(window)] {
            if (handler)
                handler(target);
            if (target && target->isVisible()) {
                if (handler)
                    ADD_FAILURE() << "The handler left " << qPrintable(target->objectName())
                                  << " open";
                if (auto* dialog = qobject_cast<QDialog*>(target.data()))
                    dialog->done(QDialog::Rejected);
            }
        });
        return false;
    }

private:
    QList<std::function<void(QWidget*)>> handlers_;
    QStringList seen_;
};

} // namespace dornave::ui::test
