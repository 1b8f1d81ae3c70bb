#pragma once

#include <QColor>
#include <functional>

class QFocusEvent;
class QWidget;

namespace ui {

/// What the edit controls have in common for switching them between editable and read-only:
/// the read-only flag, the colour, the tab stop, and the enter and exit handlers.
class EditControl {
public:
    /// An enter or exit handler; `sender` is the control.
    using Handler = std::function<void(QWidget* sender)>;

    virtual ~EditControl() = default;

    virtual QWidget* widget() const = 0;
    virtual void setReadOnly(bool on) = 0;
    virtual bool isReadOnly() const = 0;

    /// The colour of the editing area.
    void setColor(const QColor& color);
    QColor color() const;
    /// Off: Tab passes the control by; a click still focuses it.
    void setTabStop(bool on);
    bool tabStop() const;

    /// Writes a value the user typed into the field now; throws when the field refuses it. For
    /// controls that are not bound, or write at once, it does nothing.
    virtual void updateRecord() {}

    /// Runs when the focus comes to the control from another control of its window.
    Handler onEnter;
    /// Runs when the focus leaves the control for another control of its window (after a
    /// bound edit wrote its value). The detail screen detaches it for a moment while saving.
    Handler onExit;

protected:
    /// Whether a focus event moves between controls of the window (not a window switch, not a
    /// popup or a message box coming up).
    static bool movesBetweenControls(const QFocusEvent* event);
    void runEnter(const QFocusEvent* event);
    void runExit(const QFocusEvent* event);
};

/// White, the colour of an editable control.
QColor editableColor();
/// The system colour of scroll bars, which read-only controls take (Windows' COLOR_SCROLLBAR).
QColor scrollBarColor();

}  // namespace ui
