#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

/// Sees a key pressed in the window before the focused control; returns true to swallow it.
/// `focused` is the control the key is for (the window itself when nothing has the focus).
using KeyPreview = std::function<bool(QWidget* focused, QKeyEvent& event)>;

/// Gives `window` the toolkit's key preview: `handler` runs, inside the guard, for every key
/// pressed in the window before the control it is for. Ends with the window.
void installKeyPreview(QWidget* window, KeyPreview handler);

/// Moves the focus from the window's focused control to the next one in tab order that takes
/// the focus by Tab, as the dialog navigation does. Returns the control that got the focus.
QWidget* focusNextControl(QWidget* window);

}  // namespace ui
