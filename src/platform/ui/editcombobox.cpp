/*
 * A combo box whose read-only mode refuses the popup, keys and wheel, and which reports the list
 * closing through closeUp. When the focus moves to another control, it writes through updateRecord
 * first and runs the exit handler only if that succeeded.
 */
#include "editcombobox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include "exception_guard.h"

namespace ui {

void EditComboBox::setReadOnly(bool on) {
    readOnly_ = on;
    if (lineEdit() != nullptr) {
        lineEdit()->setReadOnly(on);
    }
}

void EditComboBox::showPopup() {
    if (!readOnly_) {
        QComboBox::showPopup();
    }
}

void EditComboBox::hidePopup() {
    // Visibility is checked before hiding, so closeUp fires only when a list was really open.
    const bool wasOpen = view() != nullptr && view()->isVisible();
    QComboBox::hidePopup();
    if (wasOpen) {
        emit closeUp();
    }
}

void EditComboBox::keyPressEvent(QKeyEvent* event) {
    // Tab and Backtab still pass, so the focus can leave a read-only combo.
    if (readOnly_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void EditComboBox::wheelEvent(QWheelEvent* event) {
    if (readOnly_) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void EditComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    runEnter(event);
}

void EditComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (movesBetweenControls(event) && guarded(this, [this] { updateRecord(); })) {
        runExit(event);
    }
}

}  // namespace ui
