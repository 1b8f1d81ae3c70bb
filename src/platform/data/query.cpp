#include "query.h"

#include <algorithm>
#include <utility>

#include "database.h"
#include "datetime.h"
#include "error.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"
#include "platform/oracle/native_sql.h"
#include "platform/oracle/statement.h"

namespace data {
namespace {

// The parameter names of a statement, each once, in order, as written.
std::vector<QString> parameterNames(const QString& text) {
    std::vector<QString> names;
    try {
        for (const oracle::Token& token : oracle::tokenize(text.toStdString())) {
            if (token.kind != oracle::TokenKind::Parameter) {
                continue;
            }
            const QString name = QString::fromStdString(token.text.substr(1));
            if (std::none_of(names.begin(), names.end(), [&](const QString& n) {
                    return n.compare(name, Qt::CaseInsensitive) == 0;
                })) {
                names.push_back(name);
            }
        }
    } catch (const oracle::TranslationError&) {
        // A statement that does not tokenize fails on open, with the translator's message.
    }
    return names;
}

void run(const Query::Handler& handler, Query& query) {
    if (handler) {
        handler(query);
    }
}

}  // namespace

Query::Query(QObject* parent) : QObject(parent) {}

Query::~Query() {
    if (database_ != nullptr) {
        database_->detach(this);
    }
}

void Query::setDatabaseName(const QString& name) {
    close();
    databaseName_ = name;
}

Database& Query::database() const {
    Database* database = Database::find(databaseName_);
    if (database == nullptr) {
        throw DataError("Database '" + databaseName_.toStdString() + "' not found");
    }
    return *database;
}

void Query::setSql(const QStringList& lines) {
    close();
    sql_ = lines;
    // A parameter the new statement still names keeps its value, so a statement rewritten for
    // an ordering or a search reopens on the same values.
    std::vector<Param> previous = std::move(params_);
    params_.clear();
    for (const QString& name : parameterNames(sqlText())) {
        QVariant value;
        for (const Param& p : previous) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
                value = p.value;
                break;
            }
        }
        params_.push_back(Param{name, value});
    }
}

void Query::addSql(const QString& line) {
    QStringList lines = sql_;
    lines.append(line);
    setSql(lines);
}

void Query::setParamValue(int index, const QVariant& value) {
    params_.at(static_cast<size_t>(index)).value = value;
}

void Query::setParam(const QString& name, const QVariant& value) {
    for (Param& p : params_) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return;
        }
    }
    throw DataError("Parameter '" + name.toStdString() + "' not found");
}

QVariant Query::param(const QString& name) const {
    for (const Param& p : params_) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            return p.value;
        }
    }
    throw DataError("Parameter '" + name.toStdString() + "' not found");
}

QVariant Query::read(const oracle::Statement& statement, int column, FieldClass fieldClass) {
    // Values already of their field's class come straight from the row (most of them, and the
    // reason a large list opens quickly); the rest go through the general conversion below.
    using Storage = oracle::Statement::Storage;
    switch (statement.storage(column)) {
        case Storage::Null:
            return {};
        case Storage::Integer:
            if (fieldClass == FieldClass::Float) {
                return static_cast<double>(statement.integerValue(column));
            }
            if (fieldClass == FieldClass::Integer) {
                return statement.integerValue(column);
            }
            break;
        case Storage::Float:
            if (fieldClass == FieldClass::Float) {
                return statement.floatValue(column);
            }
            break;
        case Storage::Text:
            if (fieldClass == FieldClass::String || fieldClass == FieldClass::Memo) {
                return statement.textValue(column);
            }
            break;
        case Storage::Blob:
            if (fieldClass == FieldClass::Blob) {
                return statement.blobValue(column);
            }
            break;
    }
    QVariant value = statement.value(column);
    if (value.isNull()) {
        return {};
    }
    switch (fieldClass) {
        case FieldClass::Float:
            return value.toDouble();
        case FieldClass::Integer:
            return value.toLongLong();
        case FieldClass::DateTime: {
            const QDateTime dt = datetime::fromIso(value.toString());
            return dt.isValid() ? QVariant(dt) : value;
        }
        case FieldClass::String:
        case FieldClass::Memo:
            return value.typeId() == QMetaType::QString ? value : QVariant(value.toString());
        case FieldClass::Blob:
            return value.toByteArray();
    }
    return value;
}

void Query::open() {
    if (active()) {
        return;
    }
    Database& db = database();
    oracle::Statement statement(db.connection(), sqlText().toStdString());
    for (const Param& p : params_) {
        statement.bind(p.name.toStdString(), p.value);
    }
    std::vector<Row> rows;
    const int columns = statement.columnCount();
    std::vector<FieldClass> classes;
    bool first = true;
    while (statement.step()) {
        if (first) {
            buildFields(statement, rows);
            for (int c = 0; c < columns; ++c) {
                classes.push_back(fields_[static_cast<size_t>(c)]->fieldClass());
            }
            first = false;
        }
        Row row;
        row.values.reserve(fields_.size());
        for (int c = 0; c < columns; ++c) {
            row.values.push_back(read(statement, c, classes[static_cast<size_t>(c)]));
        }
        row.values.resize(fields_.size());
        row.readAt = rows.size();
        rows.push_back(std::move(row));
    }
    if (first) {
        buildFields(statement, rows);
    }
    rows_ = std::move(rows);
    deleted_.clear();
    changes_ = 0;
    database_ = &db;
    db.attach(this);
    state_ = State::Browse;
    setCursor(rows_.empty() ? -1 : 0, true, false);
    emit rowsChanged();
    emit stateChanged();
    run(afterOpen, *this);
}

// Fields follow the statement's columns; an expression column takes its class from the first
// row's value. Field objects survive a reopen of the same shape, so bindings to them hold.
void Query::buildFields(oracle::Statement& statement, const std::vector<Row>&) {
    std::vector<std::unique_ptr<Field>> fields;
    const int columns = statement.columnCount();
    for (int c = 0; c < columns; ++c) {
        const QString declared = QString::fromStdString(statement.columnDeclaredType(c));
        const FieldClass fieldClass = fieldClassOf(declared, statement.value(c));
        fields.push_back(
            std::make_unique<Field>(*this, c, QString::fromStdString(statement.columnName(c)),
                                    fieldClass, FieldKind::Data, fieldSizeOf(declared)));
    }
    for (const Defined& d : defined_) {
        fields.push_back(std::make_unique<Field>(*this, static_cast<int>(fields.size()), d.name,
                                                 d.fieldClass, d.kind));
    }
    const bool same =
        fields.size() == fields_.size() &&
        std::equal(fields.begin(), fields.end(), fields_.begin(), [](const auto& a, const auto& b) {
            return a->fieldName() == b->fieldName() && a->fieldClass() == b->fieldClass();
        });
    if (!same) {
        fields_ = std::move(fields);
    }
}

void Query::close() {
    if (!active()) {
        return;
    }
    rows_.clear();
    deleted_.clear();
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

void Query::execSql() {
    oracle::Statement statement(database().connection(), sqlText().toStdString());
    for (const Param& p : params_) {
        statement.bind(p.name.toStdString(), p.value);
    }
    while (statement.step()) {
    }
    rowsAffected_ = statement.changes();
}

void Query::requireActive() const {
    if (!active()) {
        throw DataError("Cannot perform this operation on a closed dataset");
    }
}

void Query::requireEditable() const {
    requireActive();
    if (!cachedUpdates_) {
        throw DataError("Cannot modify a read-only dataset");
    }
}

void Query::setState(State state) {
    if (state_ != state) {
        state_ = state;
        emit stateChanged();
    }
}

// As on the platform's datasets, a flag rises at first() or last(), or when a move runs past an
// end, never merely for standing on the first or last row: "while not eof" reads a lone row.
void Query::setCursor(int index, bool bof, bool eof) {
    current_ = index;
    bof_ = bof || rows_.empty();
    eof_ = eof || rows_.empty();
    emit recordChanged();
}

void Query::postIfEditing() {
    if (editing()) {
        post();
    }
}

void Query::first() {
    requireActive();
    postIfEditing();
    setCursor(rows_.empty() ? -1 : 0, true, false);
}

void Query::last() {
    requireActive();
    postIfEditing();
    setCursor(static_cast<int>(rows_.size()) - 1, false, true);
}

void Query::next() {
    requireActive();
    postIfEditing();
    if (current_ + 1 < static_cast<int>(rows_.size())) {
        setCursor(current_ + 1);
    } else {
        eof_ = true;
    }
}

void Query::prior() {
    requireActive();
    postIfEditing();
    if (current_ > 0) {
        setCursor(current_ - 1);
    } else {
        bof_ = true;
    }
}

void Query::moveTo(int index) {
    requireActive();
    postIfEditing();
    if (index < 0 || index >= static_cast<int>(rows_.size())) {
        throw DataError("Row " + std::to_string(index) + " is out of range");
    }
    setCursor(index);
}

bool Query::locate(const QString& fieldName, const QVariant& value) {
    requireActive();
    postIfEditing();
    const Field& field = fieldByName(fieldName);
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

Field* Query::findField(const QString& name) {
    for (auto& f : fields_) {
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0) {
            return f.get();
        }
    }
    return nullptr;
}

Field& Query::fieldByName(const QString& name) {
    Field* f = findField(name);
    if (f == nullptr) {
        throw DataError("Field '" + name.toStdString() + "' not found");
    }
    return *f;
}

void Query::defineField(const QString& name, FieldClass fieldClass, FieldKind kind) {
    defined_.push_back(Defined{name, fieldClass, kind});
}

QVariant Query::valueAt(int row, int index) const {
    const auto i = static_cast<size_t>(index);
    if (editing() && row == current_) {
        return i < buffer_.size() ? buffer_[i] : QVariant();
    }
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return {};
    }
    const std::vector<QVariant>& values = rows_[static_cast<size_t>(row)].values;
    return i < values.size() ? values[i] : QVariant();
}

QVariant Query::currentValue(int index) const {
    const auto i = static_cast<size_t>(index);
    if (editing()) {
        return buffer_.at(i);
    }
    if (current_ < 0 || current_ >= static_cast<int>(rows_.size())) {
        return {};
    }
    return rows_[static_cast<size_t>(current_)].values.at(i);
}

QVariant Query::originalValue(int index) const {
    if (current_ < 0 || current_ >= static_cast<int>(rows_.size())) {
        return {};
    }
    const Row& row = rows_[static_cast<size_t>(current_)];
    if (row.status == RowStatus::Inserted || row.status == RowStatus::New) {
        return {};
    }
    return row.asRead().at(static_cast<size_t>(index));
}

void Query::setCurrentValue(int index, const QVariant& value) {
    if (!editing()) {
        throw DataError("Dataset not in edit or insert mode");
    }
    buffer_.at(static_cast<size_t>(index)) = value;
    emit fieldChanged(index);
}

void Query::insert() {
    requireEditable();
    postIfEditing();
    const size_t position = current_ < 0 ? 0 : static_cast<size_t>(current_);
    Row row;
    row.values.resize(fields_.size());
    row.original.resize(fields_.size());
    row.status = RowStatus::New;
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

void Query::append() {
    requireEditable();
    postIfEditing();
    setCursor(static_cast<int>(rows_.size()) - 1);
    current_ = static_cast<int>(rows_.size());  // insert() puts the row at the end
    insert();
}

void Query::edit() {
    requireEditable();
    if (editing()) {
        return;
    }
    if (current_ < 0) {
        throw DataError("Cannot edit: the dataset has no current record");
    }
    buffer_ = rows_[static_cast<size_t>(current_)].values;
    for (auto& f : fields_) {
        f->modified_ = false;
    }
    setState(State::Edit);
}

void Query::post() {
    if (!editing()) {
        return;
    }
    run(beforePost, *this);
    Row& row = rows_[static_cast<size_t>(current_)];
    if (state_ == State::Insert) {
        row.values = buffer_;
        row.status = RowStatus::Inserted;
        row.order = ++changes_;
    } else if (row.values != buffer_) {
        if (row.original.empty()) {
            row.original = std::move(row.values);
        }
        row.values = buffer_;
        if (row.status == RowStatus::Unchanged) {
            row.status = RowStatus::Modified;
            row.order = ++changes_;
        }
    }
    buffer_.clear();
    setState(State::Browse);
    emit recordChanged();
    run(afterPost, *this);
}

void Query::cancel() {
    if (!editing()) {
        return;
    }
    const bool inserting = state_ == State::Insert;
    buffer_.clear();
    state_ = State::Browse;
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

void Query::deleteRecord() {
    requireEditable();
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
    run(beforeDelete, *this);
    const auto position = static_cast<size_t>(current_);
    Row row = std::move(rows_[position]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(position));
    if (row.status != RowStatus::Inserted) {
        row.order = ++changes_;
        deleted_.push_back(std::move(row));
    }
    setCursor(std::min(current_, static_cast<int>(rows_.size()) - 1));
    emit rowsChanged();
    run(afterDelete, *this);
}

bool Query::updatesPending() const {
    return !deleted_.empty() || std::any_of(rows_.begin(), rows_.end(), [](const Row& r) {
        return r.status == RowStatus::Modified || r.status == RowStatus::Inserted;
    });
}

void Query::applyChange(UpdateSql::Kind kind, const Row& row) {
    if (update_ == nullptr) {
        throw DataError("Cached updates of this dataset have no update object");
    }
    if (!update_->sends(kind)) {
        return;
    }
    oracle::Statement statement(database().connection(),
                                update_->sql(kind).join(QLatin1Char('\n')).toStdString());
    for (const std::string& name : statement.parameterNames()) {
        const QString column = QString::fromStdString(name);
        const bool old = column.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field* f = findField(old ? column.mid(4) : column);
        if (f == nullptr) {
            throw DataError("Field '" + (old ? column.mid(4) : column).toStdString() +
                            "' of the update statement not found");
        }
        const auto i = static_cast<size_t>(f->index());
        statement.bind(name, old ? row.asRead().at(i) : row.values.at(i));
    }
    while (statement.step()) {
    }
    if (kind != UpdateSql::Kind::Insert && statement.changes() == 0) {
        throw DataError("Record changed or deleted by another user");
    }
}

void Query::applyUpdates() {
    requireEditable();
    postIfEditing();
    struct Change {
        quint64 order;
        UpdateSql::Kind kind;
        const Row* row;
    };
    std::vector<Change> changes;
    for (const Row& r : rows_) {
        if (r.status == RowStatus::Modified) {
            changes.push_back(Change{r.order, UpdateSql::Kind::Modify, &r});
        } else if (r.status == RowStatus::Inserted) {
            changes.push_back(Change{r.order, UpdateSql::Kind::Insert, &r});
        }
    }
    for (const Row& d : deleted_) {
        changes.push_back(Change{d.order, UpdateSql::Kind::Delete, &d});
    }
    if (changes.empty()) {
        return;
    }
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.order < b.order; });
    // A failed change undoes the ones applied before it.
    oracle::Savepoint unit(database().connection().handle(), "query_apply_updates");
    for (const Change& c : changes) {
        applyChange(c.kind, *c.row);
    }
    unit.release();
}

void Query::commitUpdates() {
    requireActive();
    size_t readAt = 0;
    for (Row& r : rows_) {
        if (r.status != RowStatus::New) {
            r.original.clear();
            r.status = RowStatus::Unchanged;
            r.readAt = readAt++;
        }
    }
    deleted_.clear();
}

void Query::cancelUpdates() {
    requireActive();
    cancel();
    std::erase_if(rows_, [](const Row& r) { return r.status == RowStatus::Inserted; });
    for (Row& r : rows_) {
        if (r.status == RowStatus::Modified) {
            r.restore();
        }
    }
    // Rows that stayed keep the order they were read in; the deleted ones go back between them.
    if (!deleted_.empty()) {
        for (Row& row : deleted_) {
            row.restore();
            rows_.push_back(std::move(row));
        }
        deleted_.clear();
        std::stable_sort(rows_.begin(), rows_.end(),
                         [](const Row& a, const Row& b) { return a.readAt < b.readAt; });
    }
    setCursor(std::clamp(current_, rows_.empty() ? -1 : 0, static_cast<int>(rows_.size()) - 1));
    emit rowsChanged();
}

}  // namespace data
