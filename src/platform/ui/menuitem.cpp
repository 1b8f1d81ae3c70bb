#include "menuitem.h"

namespace ui {

MenuItem::MenuItem(QObject* parent) : QAction(parent) {}

MenuItem::MenuItem(const QString& name, const QString& caption, const QKeySequence& shortcut,
                   QObject* parent)
    : QAction(caption, parent) {
    setObjectName(name);
    setShortcut(shortcut);
}

}  // namespace ui
