#pragma once

#include <Qt>

namespace dornave::ui {

// The keys that move in a read-only grid: the page and arrow keys and Home/End.
inline bool IsGridMovingKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}

// A read-only grid ignores typing; the moving keys, and the keys that leave the grid (Tab) or
// close its window (Escape), still work.
inline bool IsGridIgnoredKey(int key) {
    return !IsGridMovingKey(key) && key != Qt::Key_Tab && key != Qt::Key_Backtab &&
           key != Qt::Key_Escape;
}

} // namespace dornave::ui
