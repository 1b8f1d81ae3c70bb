#pragma once

#include <QtGlobal>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "prepared_cache.h"
#include "translator.h"

struct sqlite3;

namespace oracle {

/// One session on the database stand-in: a SQLite connection whose schemas are attached files,
/// with the Oracle-compatible functions registered and double-quoted strings switched off, so a
/// quoted name is always an identifier.
class Connection final {
public:
    struct Schema {
        std::string name;  // attach name, e.g. NORVA_PDV
        std::filesystem::path file;
    };
    struct Options {
        std::filesystem::path mainFile;  // holds no tables of its own; keeps commits atomic
        std::vector<Schema> schemas;
        std::set<std::string> packages;  // SCHEMA.PACKAGE, upper case
        bool create = false;             // create missing files instead of failing
    };

    /// Opens and owns a new connection. Throws Error.
    static std::unique_ptr<Connection> open(const Options& options);
    /// Wraps a connection somebody else opened (with `open`); closing this object never closes
    /// the handle. Throws Error when the handle is not such a connection.
    static std::unique_ptr<Connection> adopt(sqlite3* handle, std::set<std::string> packages);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    bool ownsHandle() const { return owned_; }
    Translator& translator() { return translator_; }
    /// Statements prepared before, for Statement to use again.
    PreparedCache& prepared() { return prepared_; }

    /// Runs a statement (or block) without parameters and without reading rows.
    void execute(std::string_view oracleSql);
    /// Runs SQLite text as it stands (schema creation, tools).
    void executeNative(std::string_view sqliteSql);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    /// Seconds the server's clock (SYSDATE) runs ahead of local time; read from the database's
    /// SERVER_CLOCK table when the connection is opened or adopted.
    qint64 clockOffset() const { return clockOffset_; }
    /// Moves the server's clock and records it in the database, so later sessions see it too.
    void setClockOffset(qint64 seconds);

private:
    Connection(sqlite3* db, bool owned, std::set<std::string> packages);

    sqlite3* db_;
    bool owned_;
    Translator translator_;
    // Declared last, so its statements are finalized before anything else of the connection
    // goes; an owned handle's close waits for them.
    PreparedCache prepared_;
    qint64 clockOffset_ = 0;
};

/// Registers NVL, DECODE, TRUNC, TO_DATE, SUBSTR, RPAD, UPPER, LOWER, LIKE, the concatenation and
/// NEXTVAL functions on a connection. `open` calls it.
void registerOracleFunctions(sqlite3* db);

}  // namespace oracle
