/*
 * Runs the enter and exit handlers after QLineEdit's own focus handling.
 */
#include "edit.h"

namespace ui {

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    runEnter(event);
}

void Edit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    runExit(event);
}

}  // namespace ui
