/*
 * Lays out radio buttons from captions, each one standing for a value. refresh selects the button
 * whose value equals the field's text. A click writes that value into the field once the link has
 * put the record into edit. index_ mirrors the selected item, and changed fires whenever select
 * moves it, whether from a click or from the field. rebuild replaces all buttons whenever the
 * items or the column count change.
 */
#include "dbradiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

#include "exception_guard.h"
#include "fielddatalink.h"
#include "platform/data/field.h"

namespace ui {

DBRadioGroup::DBRadioGroup(QWidget* parent)
    : QGroupBox(parent),
      DataBound(this, [this] { refresh(); }),
      layout_(new QGridLayout(this)),
      group_(new QButtonGroup(this)) {
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        if (!guarded(this, [&] { clicked(index); })) {
            refresh();  // the field refused: show what it holds
        }
    });
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values) {
    captions_ = captions;
    // If values are shorter than captions, clicking an item without a value is refused in clicked.
    values_ = values.isEmpty() ? captions : values;
    rebuild();
}

void DBRadioGroup::setColumns(int columns) {
    // At least one column, since rebuild divides by columns_.
    columns_ = std::max(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild() {
    // Qt removes a deleted button from its group and its layout.
    qDeleteAll(buttons_);
    buttons_.clear();
    for (int i = 0; i < captions_.size(); ++i) {
        auto* button = new QRadioButton(captions_[i], this);
        group_->addButton(button, i);
        // With 3 columns, item 4 goes to row 1, column 1.
        layout_->addWidget(button, i / columns_, i % columns_);
        buttons_.append(button);
    }
    // The stale index is forgotten so that the refresh below emits changed for whatever it
    // selects.
    index_ = -1;
    refresh();
}

void DBRadioGroup::select(int index) {
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group never unchecks its last button by itself.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
    if (index != index_) {
        index_ = index;
        emit changed();
    }
}

void DBRadioGroup::refresh() {
    const data::Field* f = field();
    // indexOf gives -1 when no value matches, which clears the selection.
    select(f != nullptr && !f->isNull() ? static_cast<int>(values_.indexOf(f->asString())) : -1);
}

void DBRadioGroup::clicked(int index) {
    // Qt has already checked the clicked button, so a refusal puts the check back to the field's
    // value.
    if (index >= values_.size() || !link_->edit()) {
        refresh();
        return;
    }
    field()->setAsString(values_[index]);
    select(index);
}

}  // namespace ui
