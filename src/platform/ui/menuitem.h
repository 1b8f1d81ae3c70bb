#pragma once

#include <QAction>
#include <QKeySequence>

namespace ui {

/// An item of a context menu and the command it stands for: the toolbar button of the same
/// command shares this action, so button, item and shortcut enable together and do the same.
class MenuItem : public QAction {
    Q_OBJECT
public:
    explicit MenuItem(QObject* parent = nullptr);
    /// `caption` carries its accelerator letter ("&Sair").
    MenuItem(const QString& name, const QString& caption, const QKeySequence& shortcut,
             QObject* parent);

protected:
    bool event(QEvent* event) override;
};

}  // namespace ui
