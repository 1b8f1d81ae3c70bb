#pragma once

namespace data {

class Database;

/// The transaction of one save: "begin, apply, commit", and every early exit rolls back.
/// It begins a transaction unless one is already active; committing then commits the active
/// one, an outer one included, and leaving the scope uncommitted rolls it back.
class TransactionScope final {
public:
    explicit TransactionScope(Database& database);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    /// Throws when the commit fails; the scope then still rolls back on exit.
    void commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace data
