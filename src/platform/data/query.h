#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "field.h"
#include "updatesql.h"

namespace oracle {
class Statement;
}

namespace data {

class Database;

/// A statement on a named database and the rows it returned, held in memory. With cached
/// updates on, inserts, edits and deletes change only a local cache until `applyUpdates` writes
/// them through the update object and `commitUpdates` empties the cache.
class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    /// A handler of a dataset event; it may throw platform::Abort to stop the operation.
    using Handler = std::function<void(Query&)>;

    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    void setDatabaseName(const QString& name);
    const QString& databaseName() const { return databaseName_; }
    /// The database the name finds now; throws when there is none.
    Database& database() const;

    // The statement, a list of lines; changing it closes the query and renews the parameters,
    // keeping the values of those the new statement still names.
    const QStringList& sql() const { return sql_; }
    void setSql(const QStringList& lines);
    void addSql(const QString& line);
    void clearSql() { setSql({}); }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }

    // Parameters, one per name (a name may appear twice in the statement), found ignoring case.
    int paramCount() const { return static_cast<int>(params_.size()); }
    const QString& paramName(int index) const {
        return params_.at(static_cast<size_t>(index)).name;
    }
    QVariant paramValue(int index) const { return params_.at(static_cast<size_t>(index)).value; }
    void setParamValue(int index, const QVariant& value);
    /// Throws DataError when the statement has no such parameter.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    /// Runs a statement that returns no rows (or a block). Throws on failure.
    void execSql();
    int rowsAffected() const { return rowsAffected_; }

    State state() const { return state_; }
    bool editing() const { return state_ == State::Insert || state_ == State::Edit; }

    void first();
    void next();
    void prior();
    void last();
    /// Moves to the row at `index` (0-based).
    void moveTo(int index);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    /// 0-based index of the current row, -1 when there is none.
    int recNo() const { return current_; }
    /// Makes the first row whose field holds `value` the current one; false, the cursor where
    /// it was, when no row does.
    bool locate(const QString& fieldName, const QVariant& value);

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) { return *fields_.at(static_cast<size_t>(index)); }
    /// Throws DataError when there is no field of that name (ignoring case).
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);
    /// A field of the screen's own, kept across opens after the statement's fields.
    void defineField(const QString& name, FieldClass fieldClass, FieldKind kind);

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();

    void setCachedUpdates(bool on) { cachedUpdates_ = on; }
    bool cachedUpdates() const { return cachedUpdates_; }
    void setUpdateObject(UpdateSql* update) { update_ = update; }
    UpdateSql* updateObject() const { return update_; }
    /// Posts a record being edited, then writes every cached change, in the order the changes
    /// were made, through the update object, as one unit: when one fails, none is written and
    /// the cache and rows stay as they were.
    void applyUpdates();
    /// Forgets the cached changes: the rows as they are now count as read.
    void commitUpdates();
    /// Drops the record being edited and every cached change: the rows return as read.
    void cancelUpdates();
    bool updatesPending() const;

    Handler afterOpen, afterInsert, beforePost, afterPost, beforeDelete, afterDelete, afterCancel;

    /// The value of field `index` in row `row` without moving the cursor: the edit buffer's for
    /// the current row while editing; null outside the rows.
    QVariant valueAt(int row, int index) const;

    // For Field.
    QVariant currentValue(int index) const;
    QVariant originalValue(int index) const;
    void setCurrentValue(int index, const QVariant& value);

signals:
    void stateChanged();
    void recordChanged();  // the cursor moved, or the current record was replaced
    void fieldChanged(int index);
    void rowsChanged();  // rows appeared, went or the query closed

private:
    friend class Database;
    enum class RowStatus { Unchanged, Modified, Inserted, New };
    struct Row {
        std::vector<QVariant> values;
        // The values as read, kept apart only once a post changed them (a list of many rows
        // would otherwise hold every value twice); a new row's are all null.
        std::vector<QVariant> original;
        RowStatus status = RowStatus::Unchanged;
        quint64 order = 0;  // when the row's change entered the cache
        size_t readAt = 0;  // its place among the rows as read (or as last committed)

        const std::vector<QVariant>& asRead() const { return original.empty() ? values : original; }
        /// Back to the values as read.
        void restore() {
            if (!original.empty()) {
                values = std::move(original);
                original.clear();
            }
            status = RowStatus::Unchanged;
        }
    };
    struct Param {
        QString name;
        QVariant value;
    };

    void requireActive() const;
    void requireEditable() const;
    void postIfEditing();
    void setState(State state);
    void setCursor(int index, bool bof = false, bool eof = false);
    void buildFields(oracle::Statement& statement, const std::vector<Row>& rows);
    void applyChange(UpdateSql::Kind kind, const Row& row);
    static QVariant read(const oracle::Statement& statement, int column, FieldClass fieldClass);

    QString databaseName_;
    Database* database_ = nullptr;  // the database this query is attached to while open
    QStringList sql_;
    std::vector<Param> params_;
    std::vector<std::unique_ptr<Field>> fields_;
    struct Defined {
        QString name;
        FieldClass fieldClass;
        FieldKind kind;
    };
    std::vector<Defined> defined_;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    std::vector<QVariant> buffer_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    State state_ = State::Inactive;
    bool cachedUpdates_ = false;
    UpdateSql* update_ = nullptr;
    quint64 changes_ = 0;
    int rowsAffected_ = 0;
};

}  // namespace data
