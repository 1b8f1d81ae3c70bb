#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "updatesql.h"

namespace oracle {
class Connection;
}

namespace data {

class Field;

/// The changes a dataset with cached updates holds back: each row knows whether a post changed
/// it and when, and the deleted rows wait here until the changes are written or dropped.
class UpdateCache final {
public:
    enum class Status { Unchanged, Modified, Inserted, New };
    struct Row {
        std::vector<QVariant> values;
        // The values as read, kept apart only once a post changed them (a list of many rows
        // would otherwise hold every value twice); a new row's are all null.
        std::vector<QVariant> original;
        Status status = Status::Unchanged;
        quint64 order = 0;  // when the row's change entered the cache
        size_t readAt = 0;  // its place among the rows as read (or as last committed)

        const std::vector<QVariant>& asRead() const { return original.empty() ? values : original; }
        /// Back to the values as read.
        void restore();
    };
    /// The field an update statement's parameter or the lock statement's column names; null when
    /// there is none.
    using FieldLookup = std::function<const Field*(const QString& name)>;

    /// Forgets everything: the rows as they are now count as read.
    void reset();

    /// A post of `values` into `row`: a new row becomes an insert, a changed one a modify.
    void post(Row& row, std::vector<QVariant> values);
    /// Keeps a deleted row for its delete statement, unless it was never written.
    void remove(Row row);

    bool pending(const std::vector<Row>& rows) const;
    /// Writes every change, in the order made, through `update` on `connection`; throws at
    /// the first that fails, leaving what it wrote for the caller's savepoint to undo. A modify
    /// or delete whose row another session changed or deleted meanwhile throws RecordConflict.
    void apply(oracle::Connection& connection, const UpdateSql* update,
               const std::vector<Row>& rows, const FieldLookup& fieldOf) const;
    /// The rows as they are now count as read (a row still being inserted stays new).
    void commit(std::vector<Row>& rows);
    /// Drops every change: inserted rows go, changed ones return as read and the deleted ones
    /// go back between them in the order they were read.
    void cancel(std::vector<Row>& rows);

private:
    std::vector<Row> deleted_;
    quint64 changes_ = 0;
};

}  // namespace data
