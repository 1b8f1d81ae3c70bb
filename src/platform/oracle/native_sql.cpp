/*
 * Runs SQLite text without translation and provides a Savepoint guard for units of work.
 * Savepoint's constructor checks whether the connection is in autocommit and chooses between
 * opening its own IMMEDIATE transaction and nesting a named savepoint. release and the destructor
 * then issue the matching commit or rollback.
 */
#include "native_sql.h"

#include <sqlite3.h>

#include "nativestatement.h"
#include "sqlite_error.h"

namespace oracle {

void executeNative(sqlite3* db, std::string_view sql) {
    // sqlite3_exec needs NUL-terminated text, which a string_view does not promise.
    const std::string text(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it.
        const std::string text = message != nullptr ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw Error(oracleMessage(rc, text) + systemCause(db, rc), rc);
    }
}

std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

bool mainTableExists(sqlite3* db, std::string_view table) {
    NativeStatement statement(
        db, "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND name = ?1");
    statement.bind(1, table);
    return statement.step();
}

Savepoint::Savepoint(sqlite3* db, std::string name)
    : db_(db), name_(quoteIdentifier(name)), ownTransaction_(sqlite3_get_autocommit(db) != 0) {
    executeNative(db_, ownTransaction_ ? "BEGIN IMMEDIATE" : "SAVEPOINT " + name_);
}

Savepoint::~Savepoint() {
    if (open_) {
        // Nothing to report from a destructor: the failure that got us here is on its way.
        const std::string undo =
            ownTransaction_ ? "ROLLBACK" : "ROLLBACK TO " + name_ + "; RELEASE " + name_;
        sqlite3_exec(db_, undo.c_str(), nullptr, nullptr, nullptr);
    }
}

void Savepoint::release() {
    executeNative(db_, ownTransaction_ ? "COMMIT" : "RELEASE " + name_);
    // open_ is cleared only after the commit or release succeeds, so if that throws, the
    // destructor still rolls back.
    open_ = false;
}

}  // namespace oracle
