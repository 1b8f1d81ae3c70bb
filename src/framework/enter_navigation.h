#pragma once

class QKeyEvent;
class QWidget;

namespace framework {

/// Enter moves to the next control. In a classic data grid it advances the selected column
/// (wrapping to the first) and the grid still gets the key; with `memoKeepsEnter` a multi-line
/// text keeps its Enter. Returns true when the key is swallowed.
bool navegaEnter(QWidget* window, QWidget* focused, const QKeyEvent& key, bool memoKeepsEnter);

}  // namespace framework
