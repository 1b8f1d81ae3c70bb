#include "native_sql.h"

#include <sqlite3.h>

#include "sqlite_error.h"

namespace oracle {

void NativeStatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

NativeStatement prepareNative(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc =
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    NativeStatement owned(statement);
    if (rc != SQLITE_OK) {
        throw sqliteError(db, rc);
    }
    return owned;
}

void executeNative(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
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
    const NativeStatement statement =
        prepareNative(db, "SELECT 1 FROM main.sqlite_schema WHERE type = 'table' AND name = ?1");
    sqlite3_bind_text(statement.get(), 1, table.data(), static_cast<int>(table.size()),
                      SQLITE_TRANSIENT);
    const int rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw sqliteError(db, rc);
    }
    return rc == SQLITE_ROW;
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
    open_ = false;
}

}  // namespace oracle
