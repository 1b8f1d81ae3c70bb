/*
 * Passes each focus arrival and departure to runEnter and runExit, after the base class has
 * handled it.
 */
#include "memo.h"

namespace ui {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

void Memo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    runEnter(event);
}

void Memo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    runExit(event);
}

}  // namespace ui
