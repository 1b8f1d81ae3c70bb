#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace oracle {

struct NativeStatementDeleter {
    void operator()(sqlite3_stmt* statement) const;
};
/// A prepared SQLite statement, finalized when it goes out of scope.
using NativeStatement = std::unique_ptr<sqlite3_stmt, NativeStatementDeleter>;

/// Prepares one SQLite statement; throws Error with the mapped text.
NativeStatement prepareNative(sqlite3* db, std::string_view sql);

/// Runs SQLite text as it stands; throws Error with the mapped text.
void executeNative(sqlite3* db, const std::string& sql);

/// `name` as a double-quoted SQLite identifier.
std::string quoteIdentifier(std::string_view name);

/// True when the main database holds a table of that name.
bool mainTableExists(sqlite3* db, std::string_view table);

/// A unit of work that rolls back on destruction unless released, so every early exit leaves
/// the database as it was: a SAVEPOINT inside an open transaction, else a transaction of its
/// own that begins as a writer (BEGIN IMMEDIATE), so it waits for another writer instead of
/// failing when it first writes after reading.
class Savepoint final {
public:
    Savepoint(sqlite3* db, std::string name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    /// Keeps the changes (commits them when no transaction was open).
    void release();

private:
    sqlite3* db_;
    std::string name_;
    bool ownTransaction_;
    bool open_ = true;
};

}  // namespace oracle
