#pragma once

class QApplication;

namespace dornave::ui {

// The desktop program from the splash to the end of the main menu; the exit status.
int RunProgram(QApplication& app);

} // namespace dornave::ui
