/*
 * Implements the in-memory dataset. A subclass hands it fields and rows; the cursor then moves
 * over rows_ with bof and eof flags. Edits go to a separate buffer until post hands them to the
 * UpdateCache, and applyUpdates writes the cache through the connection of the database found by
 * name. While open, the dataset is attached to that database, which closes it on its own close.
 * Signals announce state changes, cursor moves and row changes, and the public handlers run before
 * or after the matching operation, where a throw stops it.
 */
#include "dataset.h"

#include <algorithm>
#include <string>
#include <utility>

#include "database.h"
#include "error.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/native_sql.h"

namespace data {
namespace {

void run(const DataSet::Handler& handler, DataSet& dataSet) {
    // An unset handler is skipped, so every event is optional.
    if (handler) {
        handler(dataSet);
    }
}

}  // namespace

DataSet::DataSet(QObject* parent) : QObject(parent) {}

DataSet::~DataSet() {
    if (database_ != nullptr) {
        database_->detach(this);
    }
}

void DataSet::setDatabaseName(const QString& name) {
    // Closing first keeps an open dataset from staying attached to a database it no longer names.
    close();
    databaseName_ = name;
}

Database& DataSet::database() const {
    // The name is looked up on every call, so a database created or destroyed later changes the
    // answer.
    Database* database = Database::find(databaseName_);
    if (database == nullptr) {
        throw DataError("Database '" + databaseName_.toStdString() + "' not found");
    }
    return *database;
}

void DataSet::setFields(std::vector<std::unique_ptr<Field>> columns) {
    // The screen's own fields take the indexes after the columns: with 3 columns, the first
    // defined field gets index 3.
    for (const Defined& d : defined_) {
        columns.push_back(std::make_unique<Field>(*this, static_cast<int>(columns.size()), d.name,
                                                  d.fieldClass, d.kind));
    }
    const bool same =
        columns.size() == fields_.size() &&
        std::equal(
            columns.begin(), columns.end(), fields_.begin(), [](const auto& a, const auto& b) {
                return a->fieldName() == b->fieldName() && a->fieldClass() == b->fieldClass();
            });
    if (!same) {
        fields_ = std::move(columns);
    }
}

void DataSet::setRows(Database& database, std::vector<Row> rows) {
    rows_ = std::move(rows);
    cache_.reset();
    database_ = &database;
    database.attach(this);
    state_ = State::Browse;
    // A non-empty open starts on row 0 with bof up and eof down; an empty one has no row and both
    // flags up.
    setCursor(rows_.empty() ? -1 : 0, true, false);
    emit rowsChanged();
    emit stateChanged();
    run(afterOpen, *this);
}

void DataSet::close() {
    // Closing an inactive dataset emits no signals.
    if (!active()) {
        return;
    }
    rows_.clear();
    cache_.reset();
    buffer_.clear();
    state_ = State::Inactive;
    current_ = -1;
    eof_ = bof_ = true;
    if (database_ != nullptr) {
        database_->detach(this);
        database_ = nullptr;
    }
    emit rowsChanged();
    emit stateChanged();
}

void DataSet::requireActive() const {
    if (!active()) {
        throw DataError("Cannot perform this operation on a closed dataset");
    }
}

void DataSet::requireEditable() const {
    requireActive();
    if (!cachedUpdates_) {
        throw DataError("Cannot modify a read-only dataset");
    }
}

void DataSet::setState(State state) {
    if (state_ != state) {
        state_ = state;
        emit stateChanged();
    }
}

// As on the platform's datasets, a flag rises at first() or last(), or when a move runs past an
// end, never merely for standing on the first or last row: "while not eof" reads a lone row.
void DataSet::setCursor(int index, bool bof, bool eof) {
    current_ = index;
    bof_ = bof || rows_.empty();
    eof_ = eof || rows_.empty();
    emit recordChanged();
}

void DataSet::postIfEditing() {
    if (editing()) {
        post();
    }
}

void DataSet::first() {
    requireActive();
    postIfEditing();
    setCursor(rows_.empty() ? -1 : 0, true, false);
}

void DataSet::last() {
    requireActive();
    postIfEditing();
    setCursor(static_cast<int>(rows_.size()) - 1, false, true);
}

void DataSet::next() {
    requireActive();
    postIfEditing();
    if (current_ + 1 < static_cast<int>(rows_.size())) {
        setCursor(current_ + 1);
    } else {
        // Past the last row only eof rises: with 2 rows at index 1, next leaves the cursor at 1
        // and emits no recordChanged.
        eof_ = true;
    }
}

void DataSet::prior() {
    requireActive();
    postIfEditing();
    if (current_ > 0) {
        setCursor(current_ - 1);
    } else {
        // Likewise, before the first row only bof rises.
        bof_ = true;
    }
}

void DataSet::moveTo(int index) {
    requireActive();
    postIfEditing();
    if (index < 0 || index >= static_cast<int>(rows_.size())) {
        throw DataError("Row " + std::to_string(index) + " is out of range");
    }
    setCursor(index);
}

bool DataSet::locate(const QString& fieldName, const QVariant& value) {
    requireActive();
    postIfEditing();
    const Field& field = fieldByName(fieldName);
    // The sought value is converted by the field first, so it compares in the column's own type;
    // even a failed search still posts a pending edit.
    const QVariant wanted = field.convert(value);
    const auto column = static_cast<size_t>(field.index());
    for (size_t row = 0; row < rows_.size(); ++row) {
        if (rows_[row].values.at(column) == wanted) {
            setCursor(static_cast<int>(row));
            return true;
        }
    }
    return false;
}

Field* DataSet::findField(const QString& name) {
    for (auto& f : fields_) {
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
            return f.get();
        }
    }
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name) {
    Field* f = findField(name);
    if (f == nullptr) {
        throw DataError("Field '" + name.toStdString() + "' not found");
    }
    return *f;
}

void DataSet::defineField(const QString& name, FieldClass fieldClass, FieldKind kind) {
    defined_.push_back(Defined{name, fieldClass, kind});
}

QVariant DataSet::valueAt(int row, int index) const {
    const auto i = static_cast<size_t>(index);
    // The current row read while editing shows the buffer, so screens see unposted changes.
    if (editing() && row == current_) {
        return i < buffer_.size() ? buffer_[i] : QVariant();
    }
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return {};
    }
    const std::vector<QVariant>& values = rows_[static_cast<size_t>(row)].values;
    return i < values.size() ? values[i] : QVariant();
}

QVariant DataSet::currentValue(int index) const {
    const auto i = static_cast<size_t>(index);
    if (editing()) {
        // at() throws std::out_of_range for an index past the buffer or the row.
        return buffer_.at(i);
    }
    if (current_ < 0 || current_ >= static_cast<int>(rows_.size())) {
        return {};
    }
    return rows_[static_cast<size_t>(current_)].values.at(i);
}

QVariant DataSet::originalValue(int index) const {
    if (current_ < 0 || current_ >= static_cast<int>(rows_.size())) {
        return {};
    }
    const Row& row = rows_[static_cast<size_t>(current_)];
    // A row added since the read has no read values, so its original is null.
    if (row.status == UpdateCache::Status::Inserted || row.status == UpdateCache::Status::New) {
        return {};
    }
    return row.asRead().at(static_cast<size_t>(index));
}

void DataSet::setCurrentValue(int index, const QVariant& value) {
    if (!editing()) {
        throw DataError("Dataset not in edit or insert mode");
    }
    buffer_.at(static_cast<size_t>(index)) = value;
    emit fieldChanged(index);
}

void DataSet::insert() {
    requireEditable();
    postIfEditing();
    // The new row goes before the current one, or at 0 when there is none; the fields' modified
    // flags restart so the insert starts clean.
    const size_t position = current_ < 0 ? 0 : static_cast<size_t>(current_);
    Row row;
    row.values.resize(fields_.size());
    row.original.resize(fields_.size());
    row.status = UpdateCache::Status::New;
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(position), row);
    buffer_ = row.values;
    for (auto& f : fields_) {
        f->modified_ = false;
    }
    state_ = State::Insert;
    setCursor(static_cast<int>(position));
    emit rowsChanged();
    emit stateChanged();
    run(afterInsert, *this);
}

void DataSet::append() {
    requireEditable();
    postIfEditing();
    // With 3 rows, the cursor goes to row 2 with its signal, then current_ becomes 3 so insert
    // puts the row at index 3; on an empty dataset current_ becomes 0.
    setCursor(static_cast<int>(rows_.size()) - 1);
    current_ = static_cast<int>(rows_.size());  // insert() puts the row at the end
    insert();
}

void DataSet::edit() {
    requireEditable();
    if (editing()) {
        return;
    }
    // An empty dataset has no current row, so there is nothing to edit.
    if (current_ < 0) {
        throw DataError("Cannot edit: the dataset has no current record");
    }
    buffer_ = rows_[static_cast<size_t>(current_)].values;
    for (auto& f : fields_) {
        f->modified_ = false;
    }
    setState(State::Edit);
}

void DataSet::post() {
    if (!editing()) {
        return;
    }
    // A beforePost that throws leaves the dataset in its edit state with the buffer intact.
    run(beforePost, *this);
    cache_.post(rows_[static_cast<size_t>(current_)], std::move(buffer_));
    buffer_.clear();
    setState(State::Browse);
    emit recordChanged();
    run(afterPost, *this);
}

void DataSet::cancel() {
    if (!editing()) {
        return;
    }
    const bool inserting = state_ == State::Insert;
    buffer_.clear();
    state_ = State::Browse;
    // Cancelling an insert removes its row: a row inserted at index 3 of 3 leaves 3 rows and the
    // cursor at min(3, 2) = 2.
    if (inserting) {
        rows_.erase(rows_.begin() + current_);
        setCursor(std::min(current_, static_cast<int>(rows_.size()) - 1));
        emit rowsChanged();
    } else {
        emit recordChanged();
    }
    emit stateChanged();
    run(afterCancel, *this);
}

void DataSet::deleteRecord() {
    requireEditable();
    // Deleting an unposted insert only drops that row; nothing reaches the cache.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit) {
        cancel();
    }
    if (current_ < 0) {
        throw DataError("Cannot delete: the dataset has no current record");
    }
    // A beforeDelete that throws stops the delete before the row leaves rows_.
    run(beforeDelete, *this);
    const auto position = static_cast<size_t>(current_);
    Row row = std::move(rows_[position]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
    cache_.remove(std::move(row));
    setCursor(std::min(current_, static_cast<int>(rows_.size()) - 1));
    emit rowsChanged();
    run(afterDelete, *this);
}

bool DataSet::updatesPending() const {
    return cache_.pending(rows_);
}

void DataSet::applyUpdates() {
    requireEditable();
    postIfEditing();
    if (!updatesPending()) {
        return;
    }
    oracle::Connection& connection = database().connection();
    // A failed change undoes the ones applied before it.
    oracle::Savepoint unit(connection.handle(), "query_apply_updates");
    cache_.apply(connection, update_, rows_,
                 [this](const QString& name) -> const Field* { return findField(name); });
    // Reached only when every cached change was applied.
    unit.release();
}

void DataSet::commitUpdates() {
    requireActive();
    cache_.commit(rows_);
}

void DataSet::cancelUpdates() {
    requireActive();
    cancel();
    cache_.cancel(rows_);
    // The restored rows may be fewer: 5 rows at index 4 cut back to 3 put the cursor at 2, and an
    // empty dataset gets -1.
    setCursor(std::clamp(current_, rows_.empty() ? -1 : 0, static_cast<int>(rows_.size()) - 1));
    emit rowsChanged();
}

}  // namespace data
