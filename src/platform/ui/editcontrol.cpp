/*
 * Shared behaviour for the edit controls, acting on the widget returned by widget(). The colour
 * goes through the palette's Base role, and the tab stop through the focus policy. The enter and
 * exit handlers run through guarded, and only for focus moves between controls of the window.
 */
#include "editcontrol.h"

#include <QFocusEvent>
#include <QWidget>

#include "exception_guard.h"

namespace ui {

QColor editableColor() {
    return QColor(255, 255, 255);
}
QColor scrollBarColor() {
    return QColor(200, 200, 200);
}

void EditControl::setColor(const QColor& color) {
    QWidget* w = widget();
    QPalette colours = w->palette();
    colours.setColor(QPalette::Base, color);
    w->setPalette(colours);
}

QColor EditControl::color() const {
    return widget()->palette().color(QPalette::Base);
}

void EditControl::setTabStop(bool on) {
    // ClickFocus lacks the TabFocus bit that StrongFocus has, and tabStop reads exactly that bit.
    widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool EditControl::tabStop() const {
    return (widget()->focusPolicy() & Qt::TabFocus) != 0;
}

bool EditControl::movesBetweenControls(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Switching windows or opening a popup neither writes the field nor runs a handler.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void EditControl::runEnter(const QFocusEvent* event) {
    if (onEnter && movesBetweenControls(event)) {
        // A copy: the handler may replace itself while it runs.
        guarded(widget(), [handler = onEnter, this] { handler(widget()); });
    }
}

void EditControl::runExit(const QFocusEvent* event) {
    if (onExit && movesBetweenControls(event)) {
        // A copy, for the same reason as in runEnter.
        guarded(widget(), [handler = onExit, this] { handler(widget()); });
    }
}

}  // namespace ui
