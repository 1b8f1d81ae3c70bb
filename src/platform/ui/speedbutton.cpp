#include "speedbutton.h"

#include <QAction>
#include <QActionEvent>

namespace ui {

QColor commandCaptionColor() {
    return QColor(0, 0, 128);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setFixedSize(65, 26);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(true);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, commandCaptionColor());
    colours.setColor(QPalette::WindowText, commandCaptionColor());
    setPalette(colours);
    setCommand(new QAction(this));
}

SpeedButton::SpeedButton(const QString& name, const QString& caption, QWidget* parent)
    : SpeedButton(parent) {
    setObjectName(name);
    command()->setText(caption);
}

void SpeedButton::setCommand(QAction* command) {
    QAction* previous = defaultAction();
    if (previous == command) {
        return;
    }
    if (previous != nullptr) {
        removeAction(previous);
    }
    setDefaultAction(command);
    applyLook();
    if (previous != nullptr && previous->parent() == this) {
        delete previous;
    }
}

void SpeedButton::setHint(const QString& hint, bool showHint) {
    hint_ = hint;
    showHint_ = showHint;
    applyLook();
}

void SpeedButton::setGlyph(const QIcon& glyph) {
    glyph_ = glyph;
    applyLook();
}

// The toolkit's own button shows the command's text without its accelerator and takes the
// command's tooltip and icon; the button keeps its caption, hint and glyph instead.
void SpeedButton::applyLook() {
    if (QAction* c = command()) {
        setText(c->text());
    }
    setToolTip(showHint_ ? hint_ : QString());
    setIcon(glyph_);
}

void SpeedButton::actionEvent(QActionEvent* event) {
    QToolButton::actionEvent(event);
    if (event->type() == QEvent::ActionChanged && event->action() == command()) {
        applyLook();
    }
}

// Enabling or disabling the button itself goes to its command, so the menu item and the
// shortcut follow. A button disabled only through its parent leaves the command alone.
void SpeedButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && command() != nullptr) {
        const bool on = !testAttribute(Qt::WA_ForceDisabled);
        if (command()->isEnabled() != on) {
            command()->setEnabled(on);
        }
    }
}

}  // namespace ui
