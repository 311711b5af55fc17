/*
 * Wraps the delivery of every event in a try block, so an exception from a handler becomes a
 * message box and the event loop goes on.
 */
#include "ui/app/Application.h"

#include "store/StoreError.h"
#include "ui/common/MessageBox.h"

namespace dornave::ui {

bool DeliverShowingFailures(const std::function<bool()>& deliver, QWidget* parent) {
    try {
        return deliver();
    } catch (const store::StoreError& error) {
        MessageBox::inform(parent, MessageBox::Caption::Hiba, error.message());
    } catch (const std::exception& error) {
        MessageBox::inform(parent, MessageBox::Caption::Hiba, QString::fromUtf8(error.what()));
    }
    // The event counts as handled, although its handler was cut short.
    return true;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    return DeliverShowingFailures([&] { return QApplication::notify(receiver, event); },
                                  activeWindow());
}

} // namespace dornave::ui
