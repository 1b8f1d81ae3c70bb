#pragma once

#include "support/qt_printers.h"

#include <QPoint>
#include <QString>
#include <Qt>
#include <functional>

class QComboBox;
class QWidget;

// Keyboard and mouse input for widget tests, delivered as the window system delivers it: a key
// first offers itself to the shortcuts, then goes to the widget and on to its parents.
namespace uitest {

void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// Types the text character by character.
void keyClicks(QWidget* widget, const QString& text);
void mouseClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
/// Press, release, double-click and release, the events a real double-click brings.
void mouseDoubleClick(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

/// Picks `text` in a drop-down list with the keys a person uses: Home, then Down as often as
/// needed. Fails the test when the list has no such item.
void chooseItem(QComboBox* combo, const QString& text);
/// Gives `widget` the focus, as a click does, then clicks its middle.
void clickFocused(QWidget* widget);
/// A left click queued as the window system queues it: it reaches the widget only when the
/// event loop next takes user input, and never through a loop that holds user input back.
void windowSystemClick(QWidget* widget, QPoint at);

/// Shows the window and makes it the active one, so focus and window shortcuts work.
void showActive(QWidget* window);
/// Runs the event loop until `done` holds; false when it never did.
bool processUntil(const std::function<bool()>& done);

}  // namespace uitest
