#pragma once

#include <QStringList>

namespace data {

/// The statements that write a dataset's cached changes: a parameter named after a column takes
/// the new value, one named OLD_ and the column the value as read.
class UpdateSql final {
public:
    /// `Lock`, when given, reads the row as it stands now, found by its values as read, before
    /// each modify or delete of it: every column it returns must still hold the value the dataset
    /// read, or the change is refused (RecordConflict) and nothing is written. It runs in the
    /// writing transaction, which holds the embedded suite's write lock from its start, so no
    /// other session writes between the comparison and the write.
    enum class Kind { Modify, Insert, Delete, Lock };

    QStringList& sql(Kind kind) { return statements_[static_cast<int>(kind)]; }
    const QStringList& sql(Kind kind) const { return statements_[static_cast<int>(kind)]; }
    void setSql(Kind kind, QStringList lines) { sql(kind) = std::move(lines); }

    /// A statement made only of comments is never sent (it makes a dataset editable in memory).
    bool sends(Kind kind) const;

    /// The columns a row is found by: those its OLD_ parameters name in the lock statement, or
    /// else in the modify statement; in upper case, each once.
    QStringList keyFields() const;

private:
    QStringList statements_[4];
};

}  // namespace data
