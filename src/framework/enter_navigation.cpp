/*
 * Decides what Enter does for the focused control: a grid moves its selected column and still gets
 * the key, a multi-line text may keep it, and any other control passes focus on and swallows the
 * key.
 */
#include "enter_navigation.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/ui/dbgrid.h"
#include "platform/ui/keypreview.h"

namespace framework {

bool navegaEnter(QWidget* window, QWidget* focused, const QKeyEvent& key, bool memoKeepsEnter) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Ctrl or Alt with Enter is no character 13 (Alt+Enter is a command shortcut).
    if (!enter || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return false;
    }
    if (auto* grid = qobject_cast<ui::DBGrid*>(focused)) {
        const int next = grid->selectedIndex() + 1;
        // With 4 fields and column 3 selected, next is 4, past the last index 3, so the selection
        // wraps to 0.
        grid->setSelectedIndex(next > grid->fieldCount() - 1 ? 0 : next);
        return false;
    }
    if (memoKeepsEnter &&
        (qobject_cast<QPlainTextEdit*>(focused) != nullptr || qobject_cast<QTextEdit*>(focused))) {
        return false;
    }
    ui::focusNextControl(window);
    return true;
}

}  // namespace framework
