#pragma once

#include <Qt>

#include <functional>

class QLineEdit;
class QWidget;

namespace dornave::ui {

// Puts the focus on a field the way the keyboard does: an edit's text comes selected, so that
// typing replaces it.
void FocusField(QWidget* field);

// Runs the action when the control is clicked (on release, after the press has given it the
// focus and placed the caret), e.g. to send the focus on to a field that must come first.
void OnClick(QWidget* control, std::function<void()> action,
             Qt::MouseButton button = Qt::LeftButton);

// A click into the edit selects its whole text.
void SelectAllOnClick(QLineEdit* edit);

} // namespace dornave::ui
