#pragma once

#include <QIcon>
#include <QToolButton>

namespace ui {

/// A flat toolbar command button: 65 × 26, navy bold caption with its accelerator letter, room
/// for a glyph above the caption, tooltip hint. It never takes the focus, so pressing it leaves
/// the focused edit alone. Its command is a QAction, usually shared with a context-menu item;
/// enabling the button enables the command and the other way round.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
    /// A button with a command of its own (no menu item).
    SpeedButton(const QString& name, const QString& caption, QWidget* parent);

    /// Makes `command` the button's command (a command of its own is dropped).
    void setCommand(QAction* command);
    QAction* command() const { return defaultAction(); }

    void setHint(const QString& hint, bool showHint = true);
    const QString& hint() const { return hint_; }
    bool showsHint() const { return showHint_; }

    /// The button's own picture, shown above the caption (the menu item does not show it).
    void setGlyph(const QIcon& glyph);

protected:
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLook();

    QString hint_;
    bool showHint_ = true;
    QIcon glyph_;
};

/// Navy, the colour of command captions.
QColor commandCaptionColor();

}  // namespace ui
