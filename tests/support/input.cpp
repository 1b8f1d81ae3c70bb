/*
 * Delivers synthetic keyboard and mouse input straight to widgets, and waits on the event loop. A
 * key press is first offered to the shortcut map through qt_sendShortcutOverrideEvent and reaches
 * the widget only if no shortcut took it. Mouse events are sent directly, with the global position
 * mapped from the widget. windowSystemClick instead queues its click through
 * QWindowSystemInterface. processUntil is the shared wait behind clickFocused and showActive.
 */
#include "support/input.h"

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Exported by Qt GUI, and what Qt's own test library calls: offers a key to the shortcut map.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace uitest {
namespace {

// The text a key would type. Ctrl or Alt gives none, and the listed keys give their control
// characters. Printable keys give their character, with case chosen by Shift: Key_A is 0x41, so it
// gives "a" alone and "A" with Shift. Any other key gives no text.
QString textOf(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        return {};
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Tab:
            return QStringLiteral("\t");
        case Qt::Key_Escape:
            return QStringLiteral("\x1b");
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        default:
            break;
    }
    // Qt key codes from Space to AsciiTilde equal their ASCII character codes.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QChar c(static_cast<char16_t>(key));
        return QString(modifiers & Qt::ShiftModifier ? c.toUpper() : c.toLower());
    }
    return {};
}

// The release is always sent, but the press only when the shortcut map did not take the key.
void sendKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    if (!qt_sendShortcutOverrideEvent(widget, press.timestamp(), key, modifiers, text, false, 1)) {
        QApplication::sendEvent(widget, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    sendKey(widget, key, modifiers, textOf(key, modifiers));
}

// Each character is sent as the key of its upper-case form, with Shift only when the character is
// itself upper case; the text is the character as given. For example, 'b' becomes Key_B with no
// modifier and text "b", and '5' gets no Shift.
void keyClicks(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        sendKey(widget, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

namespace {

// Held buttons follow Qt's convention: the button itself on press and double-click, none on
// release.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons(Qt::NoButton) : button;
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

void mouseClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
    sendMouse(widget, QEvent::MouseButtonPress, at, button);
    sendMouse(widget, QEvent::MouseButtonRelease, at, button);
}

// Qt sees a real double-click as press, release, double-click, release.
void mouseDoubleClick(QWidget* widget, QPoint at, Qt::MouseButton button) {
    mouseClick(widget, at, button);
    sendMouse(widget, QEvent::MouseButtonDblClick, at, button);
    sendMouse(widget, QEvent::MouseButtonRelease, at, button);
}

// Home moves to item 0, then one Down per index. ASSERT_GE leaves the function when the text is
// absent, and the last check fails the test if the keys did not land on the item.
void chooseItem(QComboBox* combo, const QString& text) {
    const int target = combo->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < target; ++i) {
        keyClick(combo, Qt::Key_Down);
    }
    EXPECT_EQ(combo->currentText(), text);
}

void clickFocused(QWidget* widget) {
    // Events sent by a test are not the window system's, so a click alone moves no focus.
    widget->setFocus(Qt::MouseFocusReason);
    // The focus change may only take effect through the event loop, so wait for it before
    // clicking.
    processUntil([widget] { return widget->hasFocus(); });
    mouseClick(widget, widget->rect().center());
}

// Asynchronous delivery only queues the press and the release; they reach the widget when the
// event loop next processes window-system events. The local point is relative to the top-level
// window, because the QWindow belongs to that window.
void windowSystemClick(QWidget* widget, QPoint at) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF local(widget->mapTo(widget->window(), at));
    const QPointF global(widget->mapToGlobal(at));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            window, local, global, held, Qt::LeftButton, type);
    }
}

void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    // Sets Qt's active window directly rather than relying on a window manager, then waits until
    // Qt reports it.
    QApplication::setActiveWindow(window);
    processUntil([window] { return QApplication::activeWindow() == window; });
}

// Returns at once, with no loop, when the condition already holds. Otherwise it checks every 1 ms
// in a nested loop, gives up after 10 s and returns the condition's final value.
bool processUntil(const std::function<bool()>& done) {
    if (done()) {
        return true;
    }
    // A deadline only against a hang: the wait ends as soon as the condition holds.
    QEventLoop loop;
    QTimer check;
    check.setInterval(1);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    check.start();
    loop.exec();
    return done();
}

}  // namespace uitest
