#include "menuitem.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ui {

MenuItem::MenuItem(QObject* parent) : QAction(parent) {}

MenuItem::MenuItem(const QString& name, const QString& caption, const QKeySequence& shortcut,
                   QObject* parent)
    : QAction(caption, parent) {
    setObjectName(name);
    setShortcut(shortcut);
}

// While a drop-down list or a menu is open the key is its own, as everywhere in Qt: Escape closes
// that pop-up, not the window under it.
bool MenuItem::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
    }
    return QAction::event(event);
}

}  // namespace ui
