/*
 * Hands each data-binding call of a control to the field link built in the constructor, which
 * receives the control and its refresh callback.
 */
#include "databound.h"

#include "fielddatalink.h"

namespace ui {

DataBound::DataBound(QWidget* control, std::function<void()> refresh)
    : link_(new FieldDataLink(control, std::move(refresh))) {}

void DataBound::setDataSource(data::DataSource* source) {
    link_->setDataSource(source);
}
data::DataSource* DataBound::dataSource() const {
    return link_->dataSource();
}
void DataBound::setDataField(const QString& name) {
    link_->setFieldName(name);
}
const QString& DataBound::dataField() const {
    return link_->fieldName();
}
data::Field* DataBound::field() const {
    return link_->field();
}

}  // namespace ui
