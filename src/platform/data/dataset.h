#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "field.h"
#include "updatecache.h"
#include "updatesql.h"

namespace data {

class Database;

/// Rows held in memory with a cursor over them, their fields, an edit state and the events
/// screens hook into. With cached updates on, inserts, edits and deletes change only a local
/// cache until `applyUpdates` writes them through the update object and `commitUpdates`
/// empties the cache. Where the rows come from is a subclass's business (`Query`).
class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    /// A handler of a dataset event; it may throw platform::Abort to stop the operation.
    using Handler = std::function<void(DataSet&)>;

    explicit DataSet(QObject* parent = nullptr);
    ~DataSet() override;

    void setDatabaseName(const QString& name);
    const QString& databaseName() const { return databaseName_; }
    /// The database the name finds now; throws when there is none.
    Database& database() const;

    void close();
    bool active() const { return state_ != State::Inactive; }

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
    /// the cache and rows stay as they were. A modify or delete of a row that another session
    /// changed or deleted since it was read fails with RecordConflict.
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
    void rowsChanged();  // rows appeared, went or the dataset closed

protected:
    using Row = UpdateCache::Row;

    /// The columns' fields of a new open, followed by the screen's own. Field objects survive
    /// a reopen of the same shape, so bindings to them hold.
    void setFields(std::vector<std::unique_ptr<Field>> columns);
    /// Shows `rows`, read from `database`, as the dataset's rows, then runs `afterOpen`.
    void setRows(Database& database, std::vector<Row> rows);

private:
    friend class Database;
    struct Defined {
        QString name;
        FieldClass fieldClass;
        FieldKind kind;
    };

    void requireActive() const;
    void requireEditable() const;
    void postIfEditing();
    void setState(State state);
    void setCursor(int index, bool bof = false, bool eof = false);

    QString databaseName_;
    Database* database_ = nullptr;  // the database this dataset is attached to while open
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Defined> defined_;
    std::vector<Row> rows_;
    std::vector<QVariant> buffer_;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    State state_ = State::Inactive;
    bool cachedUpdates_ = false;
    UpdateSql* update_ = nullptr;
    UpdateCache cache_;
};

}  // namespace data
