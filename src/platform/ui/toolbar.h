#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;

namespace ui {

class SpeedButton;
class ToolButton;

/// The white strip of command buttons, filled from the left.
class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);
    ToolBar(const QString& name, QWidget* parent);

    /// A button for `command` (usually a menu item's action), appended at the right end.
    SpeedButton* addSpeedButton(const QString& name, QAction* command, const QString& hint,
                                bool showHint = true);
    /// A button with a command of its own.
    SpeedButton* addSpeedButton(const QString& name, const QString& caption, const QString& hint,
                                bool showHint = true);
    ToolButton* addSeparator(const QString& name);
    ToolButton* addDivider(const QString& name);
    /// Appends any widget at the right end.
    void add(QWidget* widget);

private:
    QHBoxLayout* layout_;
};

}  // namespace ui
