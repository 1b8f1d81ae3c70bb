#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <vector>

#include "platform/data/datasource.h"

namespace data {
class Query;
}  // namespace data

namespace ui {

/// A table model over the query of a data source: one row per record, one column per shown
/// field, the fields' display texts, read from the query when the view asks (it keeps no copy).
/// It follows the query: rows appear and go with the query's rows, and cells change with the
/// fields. Editing a cell puts the query into edit state on that record and writes the field.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString caption;  // the field name when empty
        int width = 0;    // pixels; 0 leaves it to the view
    };
    /// headerData's role for a column's field name.
    static constexpr int FieldNameRole = Qt::UserRole + 1;

    explicit DataSetModel(QObject* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const { return source_; }
    data::Query* dataSet() const;

    /// The columns to show; empty (the default) shows one column per field, titled with its name.
    void setColumns(std::vector<Column> columns);
    /// The columns shown now.
    const std::vector<Column>& columns() const { return columns_; }
    QString fieldName(int column) const;
    /// The column of a field, -1 when it is not shown.
    int columnOf(const QString& fieldName) const;

    void setReadOnly(bool on) { readOnly_ = on; }
    bool isReadOnly() const { return readOnly_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void rebuild();
    void rowsChangedInQuery();
    void recordChangedInQuery();
    void stateChangedInQuery();
    void fieldChangedInQuery(int field);
    void writeCell(int row, int column, const QString& text);

    QPointer<data::DataSource> source_;
    std::vector<Column> given_;
    std::vector<Column> columns_;
    std::vector<int> fieldOf_;      // field index per column, -1 when the query has no such field
    std::vector<bool> rightAlign_;  // numbers line up on the right
    int rows_ = 0;                  // the query's rows as the view knows them
    bool stale_ = false;            // rows changed while the query was editing
    bool readOnly_ = false;
};

}  // namespace ui
