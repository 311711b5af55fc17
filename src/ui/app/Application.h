#pragma once

#include <QApplication>

#include <functional>

namespace dornave::ui {

// Runs one event's delivery. A failure that escapes a handler (a data store or file error in a
// field rule, say) ends only that action and is shown in its own words (caption "HIBA").
bool DeliverShowingFailures(const std::function<bool()>& deliver, QWidget* parent);

// The desktop program's application object: no failure in a handler ends the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace dornave::ui
