/*
 * Binds a combo box to a key field while its items come from a second data source. reloadList
 * rebuilds the items, one per row of the list query, keeping each row's key value as item data and
 * its key text under kKeyTextRole. refresh then selects the item whose key text matches the bound
 * field. A user's choice runs chosen, which puts the record into edit and writes the item's key
 * into the field. refreshing_ keeps refresh from running again while the list is rebuilt or the
 * index is set.
 */
#include "dblookupcombobox.h"

#include "exception_guard.h"
#include "fielddatalink.h"
#include "platform/data/datasource.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/data/row_walk.h"

namespace ui {
namespace {
// The field and the list keys are compared by their asString text, not by QVariant type.
constexpr int kKeyTextRole = Qt::UserRole + 1;
}

DBLookupComboBox::DBLookupComboBox(QWidget* parent)
    : EditComboBox(parent), DataBound(this, [this] { refresh(); }) {
    // QComboBox emits activated only for a user's choice, so setting the index in refresh never
    // writes the field.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!guarded(this, [&] { chosen(index); })) {
            refresh();  // the field refused: show what it holds
        }
    });
}

// listSource_ is a QPointer, so it reads null once the list's source is destroyed. In that case no
// old connections are dropped.
void DBLookupComboBox::setListSource(data::DataSource* source) {
    if (listSource_) {
        disconnect(listSource_, nullptr, this, nullptr);
    }
    listSource_ = source;
    if (source != nullptr) {
        // The list changes with its rows; a single row edited in place is rare enough for a
        // reload on every record change to cost nothing worth saving.
        const auto reload = [this] { guarded(this, [this] { reloadList(); }); };
        connect(source, &data::DataSource::rowsChanged, this, reload);
        connect(source, &data::DataSource::dataSetChanged, this, reload);
        connect(source, &data::DataSource::stateChanged, this, reload);
    }
    guarded(this, [this] { reloadList(); });
}

void DBLookupComboBox::setKeyField(const QString& name) {
    keyField_ = name;
    guarded(this, [this] { reloadList(); });
}

void DBLookupComboBox::setListField(const QString& name) {
    listField_ = name;
    guarded(this, [this] { reloadList(); });
}

void DBLookupComboBox::reloadList() {
    data::Query* list = listSource_ ? listSource_->dataSet() : nullptr;
    if (list != nullptr && list->editing()) {
        return;  // the rows cannot be read now; the return to browsing reloads them
    }
    refreshing_ = true;
    clear();
    // If the list is closed or either field is not found, the combo stays empty.
    data::Field* key = list != nullptr && list->active() ? list->findField(keyField_) : nullptr;
    data::Field* shown = list != nullptr && list->active() ? list->findField(listField_) : nullptr;
    if (key != nullptr && shown != nullptr) {
        data::forEachRow(*list, [&](int) {
            // Qt::UserRole holds the raw key value for keyValue and for the field write.
            // kKeyTextRole holds its text for matching.
            addItem(shown->asString(), key->value());
            setItemData(count() - 1, key->asString(), kKeyTextRole);
        });
    }
    refreshing_ = false;
    // clear dropped the selection, so the shown item is matched to the field once, after the list
    // is complete.
    refresh();
}

void DBLookupComboBox::refresh() {
    if (refreshing_) {
        return;
    }
    const data::Field* f = field();
    // A null field, or a key not in the list, gives -1, which shows no item.
    const int index = f != nullptr && !f->isNull() ? findData(f->asString(), kKeyTextRole) : -1;
    refreshing_ = true;
    setCurrentIndex(index);
    refreshing_ = false;
}

QVariant DBLookupComboBox::keyValue() const {
    return currentIndex() < 0 ? QVariant() : currentData();
}

void DBLookupComboBox::chosen(int index) {
    // If the record cannot be put into edit, the combo goes back to the field's current value.
    if (index < 0 || !link_->edit()) {
        refresh();
        return;
    }
    // If setValue throws, changed is not emitted, and the guarded call in the constructor
    // refreshes.
    field()->setValue(itemData(index));
    emit changed();
}

}  // namespace ui
