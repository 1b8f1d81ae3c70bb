#pragma once

#include <QLabel>

namespace data {
class DataSource;
class Field;
}  // namespace data

namespace ui {

class FieldDataLink;

/// A label that shows a field's text and follows the record.
class DBText : public QLabel {
    Q_OBJECT
public:
    explicit DBText(QWidget* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const;
    void setDataField(const QString& name);
    const QString& dataField() const;
    data::Field* field() const;

private:
    void refresh();

    FieldDataLink* link_;
};

}  // namespace ui
