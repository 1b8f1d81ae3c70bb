/*
 * Binds a line edit to a field. refresh copies the field's text, input class and length limit into
 * the edit. The first keystroke asks the field link to begin a change. Leaving for another control
 * writes the text through the link. A refused write makes the edit take the focus back with its
 * text selected, and the failure is reported; modified_, startingEdit_ and returning_ carry the
 * state between these steps.
 */
#include "datalineedit.h"

#include <QFocusEvent>
#include <exception>

#include "exception_guard.h"
#include "fielddatalink.h"
#include "platform/data/field.h"
#include "platform/data/query.h"

namespace ui {

DataLineEdit::DataLineEdit(QWidget* parent)
    : QLineEdit(parent),
      DataBound(this, [this] { refresh(); }),
      validator_(new FieldValidator(this)) {
    setValidator(validator_);
    connect(this, &QLineEdit::textEdited, this,
            [this] { guarded(this, [this] { userEdited(); }); });
}

void DataLineEdit::setUpperCase(bool on) {
    validator_->setUpperCase(on);
}

FieldValidator::Chars DataLineEdit::charsFor(const data::Field* field) const {
    if (field == nullptr) {
        return FieldValidator::Chars::Any;
    }
    switch (field->fieldClass()) {
        case data::FieldClass::Float:
            return FieldValidator::Chars::Number;
        case data::FieldClass::Integer:
            return FieldValidator::Chars::Integer;
        default:
            return FieldValidator::Chars::Any;
    }
}

void DataLineEdit::refresh() {
    if (startingEdit_) {
        return;  // the query is entering edit state for the key being typed
    }
    const data::Field* f = field();
    validator_->setChars(charsFor(f));
    // Example: a String field of size 10 allows 10 characters; numeric fields and strings without
    // a size use maxChars_, 32767 unless set.
    const bool sized = f != nullptr && f->fieldClass() == data::FieldClass::String && f->size() > 0;
    setMaxLength(sized ? f->size() : maxChars_);
    const QString shown = f != nullptr ? f->asString() : QString();
    // Comparing first avoids setText when the text already matches, which would reset the cursor
    // and the undo history.
    if (text() != shown) {
        setText(shown);
    }
    modified_ = false;
}

void DataLineEdit::userEdited() {
    if (!modified_) {
        // Only the first keystroke after a refresh or write asks the link; later ones find
        // modified_ already set.
        link_->beginChange(modified_, startingEdit_);
    }
}

void DataLineEdit::updateRecord() {
    if (link_->updateRecord(modified_, text())) {
        refresh();  // the value as the field holds it
    }
}

void DataLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (returning_) {
        returning_ = false;  // back after a refused value: the focus never really left
        return;
    }
    runEnter(event);
}

void DataLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only a move to another control writes the text; other focus losses leave the change pending.
    if (!movesBetweenControls(event)) {
        return;
    }
    std::exception_ptr failure;
    // The failure is held rather than let out of the Qt event handler.
    try {
        updateRecord();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Once the focus change is over: back into the edit, then tell the user.
        singleShotGuarded(0, this, [this, failure] {
            returning_ = true;
            setFocus(Qt::OtherFocusReason);
            // If the focus could not be taken, no focus-in will clear returning_, so it is cleared
            // here.
            if (!hasFocus()) {
                returning_ = false;
            }
            selectAll();
            handleException(this, failure);
        });
        return;
    }
    runExit(event);
}

}  // namespace ui
