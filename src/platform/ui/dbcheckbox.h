#pragma once

#include <QCheckBox>

namespace data {
class DataSource;
class Field;
}  // namespace data

namespace ui {

class FieldDataLink;

/// A check box bound to a field: ticked when the field holds the checked value, and a click
/// writes the checked or unchecked value into the field at once.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const;
    void setDataField(const QString& name);
    const QString& dataField() const;
    data::Field* field() const;

    /// The values written for ticked and unticked ("True" and "False" unless set).
    void setValues(const QString& checked, const QString& unchecked);
    const QString& valueChecked() const { return checked_; }
    const QString& valueUnchecked() const { return unchecked_; }

private:
    void refresh();
    void toggledByUser(bool on);

    FieldDataLink* link_;
    QString checked_ = QStringLiteral("True");
    QString unchecked_ = QStringLiteral("False");
};

}  // namespace ui
