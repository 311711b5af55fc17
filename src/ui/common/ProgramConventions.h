#pragma once

namespace dornave::ui {

// What holds in every window of the program, installed once on the application object:
// - Enter presses the focused push button or tool button, as Space does (the main menu's items
//   and every window's buttons), whatever the window does with Enter in its fields;
// - a combo box is named by its label, not by the item chosen in it.
// Call after the application object is made; calling again changes nothing.
void InstallProgramConventions();

} // namespace dornave::ui
