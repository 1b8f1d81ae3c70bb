/*
 * Binds a plain text edit to a field. refresh copies the field's text in, and the first change
 * after a refresh asks the link to begin a change, which it does once per edit thanks to
 * modified_. The typed text returns to the field only through updateRecord, when the focus leaves
 * for another control.
 */
#include "dbmemo.h"

#include <QFocusEvent>

#include "exception_guard.h"
#include "fielddatalink.h"
#include "platform/data/field.h"
#include "platform/data/query.h"

namespace ui {
namespace {

// Texts written elsewhere break lines with CR LF or a lone CR.
QString lines(QString text) {
    // CR LF must be replaced first: otherwise "a\r\nb" would become "a\n\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), DataBound(this, [this] { refresh(); }) {
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Text set by refresh, or a change that has already begun, does not start another change.
        if (refreshing_ || modified_) {
            return;
        }
        guarded(this, [this] { link_->beginChange(modified_, startingEdit_); });
    });
}

void DBMemo::refresh() {
    // startingEdit_ is handed only to beginChange by reference. While it is set, the typed text is
    // left in place.
    if (startingEdit_) {
        return;
    }
    const data::Field* f = field();
    const QString shown = f != nullptr ? lines(f->asString()) : QString();
    // Skipping equal text avoids setPlainText, which resets the cursor.
    if (toPlainText() != shown) {
        refreshing_ = true;
        setPlainText(shown);
        refreshing_ = false;
    }
    modified_ = false;
}

void DBMemo::updateRecord() {
    link_->updateRecord(modified_, toPlainText());
}

void DBMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    runEnter(event);
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!movesBetweenControls(event)) {
        return;
    }
    // The exit handler runs only if the field took the text.
    if (guarded(this, [this] { updateRecord(); })) {
        runExit(event);
    }
}

}  // namespace ui
