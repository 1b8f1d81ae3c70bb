#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace data {
class DataSource;
class Field;
}  // namespace data

namespace ui {

class FieldDataLink;

/// What every data-aware control offers: the data source and the field it shows, through its
/// field link. A control derives from its Qt widget first, then from this.
class DataBound {
public:
    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const;
    void setDataField(const QString& name);
    const QString& dataField() const;
    data::Field* field() const;

protected:
    /// `refresh` runs whenever the field's value or the dataset's state changes.
    DataBound(QWidget* control, std::function<void()> refresh);
    ~DataBound() = default;
    DataBound(const DataBound&) = delete;
    DataBound& operator=(const DataBound&) = delete;

    FieldDataLink* link_;  // owned by the control
};

}  // namespace ui
