/*
 * Items become shortcuts of the attached control by being added to its actions as well. addItem
 * binds each new item, attachTo binds every item already present, and bind does nothing until a
 * control is attached.
 */
#include "popupmenu.h"

#include "exception_guard.h"
#include "menuitem.h"

namespace ui {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

PopupMenu::PopupMenu(const QString& name, QWidget* parent) : QMenu(parent) {
    setObjectName(name);
}

MenuItem* PopupMenu::addItem(const QString& name, const QString& caption,
                             const QKeySequence& shortcut) {
    auto* item = new MenuItem(name, caption, shortcut, this);
    addAction(item);
    bind(item);
    return item;
}

MenuItem* PopupMenu::addSeparatorItem(const QString& name) {
    auto* item = new MenuItem(this);
    item->setObjectName(name);
    item->setSeparator(true);
    addAction(item);
    return item;
}

void PopupMenu::attachTo(QWidget* control) {
    if (attached_) {
        // Only the old control's context-menu connection to this menu is dropped, so reattaching
        // never opens the menu twice.
        disconnect(attached_, &QWidget::customContextMenuRequested, this, nullptr);
    }
    attached_ = control;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(control, &QWidget::customContextMenuRequested, this,
                   [this, control](const QPoint& at) { popup(control->mapToGlobal(at)); });
    for (QAction* item : actions()) {
        bind(item);
    }
}

void PopupMenu::bind(QAction* item) {
    // Separators carry no command, so they are never added to the control.
    if (!attached_ || item->isSeparator()) {
        return;
    }
    item->setShortcutContext(attached_->isWindow() ? Qt::WindowShortcut
                                                   : Qt::WidgetWithChildrenShortcut);
    attached_->addAction(item);
}

}  // namespace ui
