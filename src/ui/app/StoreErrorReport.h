#pragma once

#include <functional>

class QWidget;

namespace dornave::ui {

// Runs the action; a failure of the data store ends it and is shown to the user in the store's
// words (caption "HIBA"). False after a failure.
bool ReportStoreErrors(QWidget* parent, const std::function<void()>& action);

} // namespace dornave::ui
