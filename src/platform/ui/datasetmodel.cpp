/*
 * Presents the active query of a data source as a flat table. rebuild() works out the shown
 * columns, maps each to a field index and an alignment, and stores in rows_ the row count the view
 * knows; data() then reads texts straight from the query through that map. The change handlers
 * compare the query's record count with rows_ to tell apart a single insert, a value change, or a
 * change that needs a reset. While the query is editing, a row change that is not a single insert
 * sets stale_, and the reset waits for the return to browsing. Cell edits go through writeCell,
 * which moves the query and puts it into edit state.
 */
#include "datasetmodel.h"

#include "exception_guard.h"
#include "platform/data/datasource.h"
#include "platform/data/field.h"
#include "platform/data/query.h"

namespace ui {

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::setDataSource(data::DataSource* source) {
    if (source_) {
        // Drops every connection from the old source to this model, so its signals stop reaching
        // the handlers.
        disconnect(source_, nullptr, this, nullptr);
    }
    source_ = source;
    if (source != nullptr) {
        connectGuarded(source, &data::DataSource::rowsChanged, this,
                       [this] { rowsChangedInQuery(); });
        connectGuarded(source, &data::DataSource::dataSetChanged, this, [this] { rebuild(); });
        connectGuarded(source, &data::DataSource::recordChanged, this,
                       [this] { recordChangedInQuery(); });
        connectGuarded(source, &data::DataSource::stateChanged, this,
                       [this] { stateChangedInQuery(); });
        connectGuarded(source, &data::DataSource::fieldChanged, this,
                       [this](int field) { fieldChangedInQuery(field); });
    }
    // Also runs for a null source, which leaves an empty model.
    rebuild();
}

data::Query* DataSetModel::dataSet() const {
    return source_ ? source_->dataSet() : nullptr;
}

void DataSetModel::setColumns(std::vector<Column> columns) {
    given_ = std::move(columns);
    rebuild();
}

QString DataSetModel::fieldName(int column) const {
    return column >= 0 && column < static_cast<int>(columns_.size())
               ? columns_[static_cast<size_t>(column)].fieldName
               : QString();
}

int DataSetModel::columnOf(const QString& fieldName) const {
    for (size_t c = 0; c < columns_.size(); ++c) {
        // The match ignores case, and the first matching column wins when a field is shown twice.
        if (columns_[c].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

void DataSetModel::rebuild() {
    beginResetModel();
    rows_ = 0;
    columns_.clear();
    fieldOf_.clear();
    rightAlign_.clear();
    // A reset brings rows_ back in step, so any pending stale state ends here.
    stale_ = false;
    data::Query* q = dataSet();
    const bool open = q != nullptr && q->active();
    // Given columns are used even while the query is closed; with none given and a closed query,
    // the model has no columns.
    if (given_.empty() && open) {
        for (int i = 0; i < q->fieldCount(); ++i) {
            const QString& name = q->field(i).fieldName();
            columns_.push_back(Column{name, name, 0});
        }
    } else {
        columns_ = given_;
    }
    for (Column& c : columns_) {
        if (c.caption.isEmpty()) {
            c.caption = c.fieldName;
        }
        // A column whose field is missing, or any column while the query is closed, maps to -1: it
        // shows no text and cannot be edited.
        const data::Field* f = open ? q->findField(c.fieldName) : nullptr;
        fieldOf_.push_back(f != nullptr ? f->index() : -1);
        rightAlign_.push_back(f != nullptr && (f->fieldClass() == data::FieldClass::Float ||
                                               f->fieldClass() == data::FieldClass::Integer));
    }
    if (open) {
        rows_ = q->recordCount();
    }
    endResetModel();
}

void DataSetModel::rowsChangedInQuery() {
    data::Query* q = dataSet();
    // Outside edit state, any row change is answered with a full reset.
    if (q == nullptr || !q->active() || !q->editing()) {
        rebuild();
        return;
    }
    // Only an insert adds a row while editing: it stands at the cursor.
    const int row = q->recNo();
    // Example: rows_ is 5, the query inserts at recNo 2 and reports 6 records, so row 2 is
    // inserted and rows_ becomes 6; any other count, or an earlier unmatched change, marks the
    // model stale.
    if (!stale_ && row >= 0 && q->recordCount() == rows_ + 1) {
        beginInsertRows(QModelIndex(), row, row);
        ++rows_;
        endInsertRows();
        return;
    }
    stale_ = true;  // the query's return to browsing rebuilds
}

void DataSetModel::recordChangedInQuery() {
    data::Query* q = dataSet();
    if (q == nullptr || !q->active() || stale_) {
        return;
    }
    const int row = q->recNo();
    // A row count that differs means a row is coming or going; the rows signal follows.
    if (row < 0 || q->recordCount() != rows_ || columnCount() == 0) {
        return;
    }
    // The whole current row is repainted, since any of its fields may have changed.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataSetModel::stateChangedInQuery() {
    const data::Query* q = dataSet();
    // The first state change that finds the query out of edit state after a stale change resets
    // the model; otherwise only the current row is repainted.
    if (stale_ && q != nullptr && !q->editing()) {
        rebuild();
        return;
    }
    recordChangedInQuery();
}

void DataSetModel::fieldChangedInQuery(int field) {
    data::Query* q = dataSet();
    if (q == nullptr || !q->active() || stale_) {
        return;
    }
    const int row = q->recNo();
    if (row < 0 || q->recordCount() != rows_) {
        return;
    }
    // Every column that shows this field gets repainted, so a field shown twice updates both
    // cells.
    for (size_t c = 0; c < fieldOf_.size(); ++c) {
        if (fieldOf_[c] == field) {
            const QModelIndex cell = index(row, static_cast<int>(c));
            emit dataChanged(cell, cell);
        }
    }
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    // Bounds are checked against the model's own counts, not the query's.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const auto column = static_cast<size_t>(index.column());
    if (role == Qt::TextAlignmentRole) {
        return rightAlign_[column] ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    const int field = fieldOf_[column];
    data::Query* q = dataSet();
    // The field index is checked again against the live query, since the query's fields may differ
    // from those seen at the last rebuild.
    if (field < 0 || q == nullptr || !q->active() || field >= q->fieldCount()) {
        return {};
    }
    return q->field(field).textOf(q->valueAt(index.row(), field));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        const Column& c = columns_[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole) {
            return c.caption;
        }
        if (role == FieldNameRole) {
            return c.fieldName;
        }
        return {};
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only columns mapped to a field are editable, and none while the model is read-only.
    if (index.isValid() && !readOnly_ && fieldOf_[static_cast<size_t>(index.column())] >= 0) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || readOnly_) {
        return false;
    }
    // guardedOr runs the write and gives false to the view in place of a thrown failure.
    return guardedOr(this, false, [&] {
        writeCell(index.row(), index.column(), value.toString());
        return true;
    });
}

void DataSetModel::writeCell(int row, int column, const QString& text) {
    data::Query* q = dataSet();
    const int field = fieldOf_[static_cast<size_t>(column)];
    if (q == nullptr || field < 0) {
        return;
    }
    // The query moves only when needed, so editing a cell of the current record keeps the query
    // there.
    if (q->recNo() != row) {
        q->moveTo(row);
    }
    // edit() comes after the move, so edit state is taken on the target record.
    q->edit();
    q->field(field).setAsString(text);
}

}  // namespace ui
