/*
 * Binds a check box to a field by text. refresh ticks it when the field's text equals the checked
 * value, ignoring case. A click asks the field link for edit state, then writes one of the two
 * values.
 */
#include "dbcheckbox.h"

#include "exception_guard.h"
#include "fielddatalink.h"
#include "platform/data/field.h"

namespace ui {

DBCheckBox::DBCheckBox(QWidget* parent)
    : QCheckBox(parent), DataBound(this, [this] { refresh(); }) {
    connect(this, &QAbstractButton::clicked, this, [this](bool on) {
        if (!guarded(this, [&] { toggledByUser(on); })) {
            refresh();  // the field refused: show what it holds
        }
    });
}

void DBCheckBox::setValues(const QString& checked, const QString& unchecked) {
    checked_ = checked;
    unchecked_ = unchecked;
    refresh();
}

void DBCheckBox::refresh() {
    const data::Field* f = field();
    // Any other text, including the unchecked value or an empty field, shows unticked.
    setChecked(f != nullptr && f->asString().compare(checked_, Qt::CaseInsensitive) == 0);
}

void DBCheckBox::toggledByUser(bool on) {
    // When edit state is refused, the tick goes back to what the field holds.
    if (!link_->edit()) {
        refresh();
        return;
    }
    field()->setAsString(on ? checked_ : unchecked_);
}

}  // namespace ui
