#pragma once

#include <string>
#include <string_view>

struct sqlite3;

namespace oracle {

/// Runs SQLite text (any number of statements) as it stands; throws Error with the server's
/// text.
void executeNative(sqlite3* db, std::string_view sql);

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
