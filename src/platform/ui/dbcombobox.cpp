/*
 * Binds a combo box to a text field. refresh selects the item that matches the field's text and
 * copies that text into the edit box. Choosing an item writes it at once through the field link.
 * Typing marks a pending change that updateRecord writes later. refreshing_ stops refresh from
 * running inside itself or while the item list is being replaced.
 */
#include "dbcombobox.h"

#include <QLineEdit>

#include "exception_guard.h"
#include "fielddatalink.h"
#include "platform/data/field.h"
#include "platform/data/query.h"

namespace ui {

DBComboBox::DBComboBox(QWidget* parent)
    : EditComboBox(parent), DataBound(this, [this] { refresh(); }) {
    setInsertPolicy(QComboBox::NoInsert);
    setTextEditable(true);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!guarded(this, [&] { chosen(index); })) {
            refresh();  // the field refused: show what it holds
        }
    });
}

void DBComboBox::setTextEditable(bool on) {
    setEditable(on);
    // The line edit can be replaced when editability is toggled, so the current one is remembered
    // and each new one is connected once.
    if (on && lineEdit() != watched_) {
        watched_ = lineEdit();
        watched_->setReadOnly(isReadOnly());
        connect(watched_, &QLineEdit::textEdited, this,
                [this] { guarded(this, [this] { typed(); }); });
    }
    refresh();
}

void DBComboBox::setSorted(bool on) {
    sorted_ = on;
    QStringList items;
    for (int i = 0; i < count(); ++i) {
        items << itemText(i);
    }
    setItems(items);
}

void DBComboBox::setItems(const QStringList& items) {
    QStringList list = items;
    if (sorted_) {
        list.sort(Qt::CaseInsensitive);
    }
    // While the flag is set, refresh does nothing; the refresh after addItems shows the field's
    // value in the new list.
    refreshing_ = true;
    clear();
    addItems(list);
    refreshing_ = false;
    refresh();
}

void DBComboBox::refresh() {
    if (refreshing_) {
        return;
    }
    refreshing_ = true;
    const data::Field* f = field();
    const QString value = f != nullptr ? f->asString() : QString();
    // findText gives -1 for a value that is not in the list, which clears the selection.
    setCurrentIndex(findText(value));
    if (isEditable()) {
        setEditText(value);
    }
    refreshing_ = false;
    modified_ = false;
}

void DBComboBox::chosen(int index) {
    if (!link_->edit()) {
        refresh();
        return;
    }
    field()->setAsString(itemText(index));
    modified_ = false;
    emit changed();
}

void DBComboBox::typed() {
    // Only the first keystroke asks the link to begin a change; if the link refuses, nothing is
    // marked and changed is not emitted.
    if (!modified_ && !link_->beginChange(modified_, refreshing_)) {
        return;
    }
    modified_ = true;
    emit changed();
}

void DBComboBox::updateRecord() {
    link_->updateRecord(modified_, currentText());
}

}  // namespace ui
