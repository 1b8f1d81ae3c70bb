#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/data/datasource.h"

namespace data {
class Field;
class Query;
}  // namespace data

namespace ui {

/// Binds one control to a field of a data source: it finds the field when asked (fields are
/// rebuilt when a query reopens with another shape) and calls the control's refresh whenever the
/// source's record, state, rows or that field change.
class FieldDataLink final : public QObject {
    Q_OBJECT
public:
    /// `refresh` runs inside the guard, with `control` as sender.
    FieldDataLink(QWidget* control, std::function<void()> refresh);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const { return source_; }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }

    /// The source's query, null when none.
    data::Query* dataSet() const;
    /// The bound field of the open query, null when there is none.
    data::Field* field() const;
    /// Whether the query is open and in insert or edit state.
    bool editing() const;
    /// Puts an open query into edit state for a change the user starts (the data source's
    /// automatic edit). False when there is no field to change; throws when the query refuses.
    bool edit();
    /// A change the user begins in the control: puts the query into edit state unless it is
    /// there already, with `quiet` raised meanwhile so the control ignores the refreshes that
    /// causes, and marks the control's text `modified`. When the query refuses or there is no
    /// field, the control shows the field again instead and the result is false.
    bool beginChange(bool& modified, bool& quiet);
    /// Writes the text the user changed (`modified`) into the field and clears `modified`;
    /// with no field to write, or the query out of insert or edit state, the control shows the
    /// field again instead. True when the text was written.
    bool updateRecord(bool& modified, const QString& text);

private:
    void refresh();

    QWidget* control_;
    std::function<void()> refresh_;
    QPointer<data::DataSource> source_;
    QString fieldName_;
};

}  // namespace ui
