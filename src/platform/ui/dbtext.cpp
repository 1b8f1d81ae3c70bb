#include "dbtext.h"

#include "fielddatalink.h"
#include "platform/data/field.h"

namespace ui {

DBText::DBText(QWidget* parent)
    : QLabel(parent), link_(new FieldDataLink(this, [this] { refresh(); })) {
    setTextFormat(Qt::PlainText);
}

void DBText::setDataSource(data::DataSource* source) {
    link_->setDataSource(source);
}
data::DataSource* DBText::dataSource() const {
    return link_->dataSource();
}
void DBText::setDataField(const QString& name) {
    link_->setFieldName(name);
}
const QString& DBText::dataField() const {
    return link_->fieldName();
}
data::Field* DBText::field() const {
    return link_->field();
}

void DBText::refresh() {
    const data::Field* f = field();
    setText(f != nullptr ? f->asString() : QString());
}

}  // namespace ui
