#pragma once

#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace ui {

class MenuItem;

/// A context menu. Its items' shortcuts work where it is attached, as the toolkit honours the
/// shortcuts of the context menus of the focused control and its parents up to the window.
class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);
    PopupMenu(const QString& name, QWidget* parent);

    MenuItem* addItem(const QString& name, const QString& caption,
                      const QKeySequence& shortcut = QKeySequence());
    MenuItem* addSeparatorItem(const QString& name);

    /// Becomes the context menu of `control`; its shortcuts then work anywhere in the window when
    /// `control` is the window, else while the focus is inside `control`. Items added later
    /// follow.
    void attachTo(QWidget* control);
    QWidget* attachedTo() const { return attached_; }

private:
    void bind(QAction* item);

    QPointer<QWidget> attached_;
};

}  // namespace ui
