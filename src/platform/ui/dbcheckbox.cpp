#include "dbcheckbox.h"

#include "fielddatalink.h"
#include "guard.h"
#include "platform/data/field.h"

namespace ui {

DBCheckBox::DBCheckBox(QWidget* parent)
    : QCheckBox(parent), link_(new FieldDataLink(this, [this] { refresh(); })) {
    connect(this, &QAbstractButton::clicked, this, [this](bool on) {
        if (!guarded(this, [&] { toggledByUser(on); })) {
            refresh();  // the field refused: show what it holds
        }
    });
}

void DBCheckBox::setDataSource(data::DataSource* source) {
    link_->setDataSource(source);
}
data::DataSource* DBCheckBox::dataSource() const {
    return link_->dataSource();
}
void DBCheckBox::setDataField(const QString& name) {
    link_->setFieldName(name);
}
const QString& DBCheckBox::dataField() const {
    return link_->fieldName();
}
data::Field* DBCheckBox::field() const {
    return link_->field();
}

void DBCheckBox::setValues(const QString& checked, const QString& unchecked) {
    checked_ = checked;
    unchecked_ = unchecked;
    refresh();
}

void DBCheckBox::refresh() {
    const data::Field* f = field();
    setChecked(f != nullptr && f->asString().compare(checked_, Qt::CaseInsensitive) == 0);
}

void DBCheckBox::toggledByUser(bool on) {
    if (!link_->edit()) {
        refresh();
        return;
    }
    field()->setAsString(on ? checked_ : unchecked_);
}

}  // namespace ui
