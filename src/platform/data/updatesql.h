#pragma once

#include <QStringList>

namespace data {

/// The three statements that write a dataset's cached changes: a parameter named after a column
/// takes the new value, one named OLD_ and the column the value as read.
class UpdateSql final {
public:
    enum class Kind { Modify, Insert, Delete };

    QStringList& sql(Kind kind) { return statements_[static_cast<int>(kind)]; }
    const QStringList& sql(Kind kind) const { return statements_[static_cast<int>(kind)]; }
    void setSql(Kind kind, QStringList lines) { sql(kind) = std::move(lines); }

    /// A statement made only of comments is never sent (it makes a dataset editable in memory).
    bool sends(Kind kind) const;

private:
    QStringList statements_[3];
};

}  // namespace data
