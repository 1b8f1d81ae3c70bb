#pragma once

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <QTableView>
#include <vector>

#include "datasetmodel.h"

namespace data {
class DataSource;
class Query;
}  // namespace data

namespace ui {

/// The classic data grid: a table over a data source whose current row is the query's current
/// record, both ways. It has a selected column, reports clicks on column titles with the
/// column's field name, and can be made read-only.
class DBGrid : public QTableView {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);

    void setDataSource(data::DataSource* source);
    data::DataSource* dataSource() const { return model_->dataSource(); }
    data::Query* dataSet() const { return model_->dataSet(); }
    DataSetModel* dataModel() const { return model_; }

    /// The columns to show; empty shows one per field.
    void setColumns(std::vector<DataSetModel::Column> columns) {
        model_->setColumns(std::move(columns));
    }
    /// Number of columns shown (the last data column is this minus one).
    int fieldCount() const { return model_->columnCount(); }

    /// The selected column, 0-based.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int column);

    void setReadOnly(bool on);
    bool isReadOnly() const { return model_->isReadOnly(); }

signals:
    /// A column title was clicked.
    void titleClick(const QString& fieldName);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The event at the cell of the first press when it is the second press of a double-click.
    QMouseEvent atFirstPress(const QMouseEvent& event) const;
    bool secondPress(const QMouseEvent& event) const;

    void followCursor();
    void rowChosen(int row);
    void columnsReset();

    DataSetModel* model_;
    int selectedIndex_ = 0;
    bool following_ = false;
    QElapsedTimer sinceFirstPress_;
    QPoint firstPressAt_;  // on the screen
    QPersistentModelIndex firstPressIndex_;
};

}  // namespace ui
