#include "sqlite_error.h"

#include <sqlite3.h>

#include <system_error>

namespace oracle {

namespace {

// What follows "prefix" in the message, e.g. the TABLE.COLUMN of a constraint failure.
std::string detailAfter(std::string_view message, std::string_view prefix) {
    const auto at = message.find(prefix);
    return std::string(at == std::string_view::npos ? message : message.substr(at + prefix.size()));
}

// Only SQLite's own wording: a text raised by a trigger or a function is kept as it is.
bool isSyntaxError(std::string_view message) {
    return (message.starts_with("near \"") && message.ends_with(": syntax error")) ||
           message.starts_with("unrecognized token: ") || message == "incomplete input";
}

}  // namespace

std::string oracleMessage(int code, std::string_view message) {
    if (message.starts_with("ORA-")) {
        return std::string(message);
    }
    switch (code) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
            return "ORA-00001: unique constraint (" + detailAfter(message, "failed: ") +
                   ") violated";
        case SQLITE_CONSTRAINT_NOTNULL:
            return "ORA-01400: cannot insert NULL into (" + detailAfter(message, "failed: ") + ")";
        case SQLITE_CONSTRAINT_FOREIGNKEY:
            return "ORA-02291: integrity constraint violated - parent key not found";
        case SQLITE_CONSTRAINT_CHECK:
            return "ORA-02290: check constraint (" + detailAfter(message, "failed: ") +
                   ") violated";
        default:
            break;
    }
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        // The busy time-out has passed; SQLite's "database is locked" adds nothing a user can use.
        return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
    }
    if (message.starts_with("no such table: ")) {
        return "ORA-00942: table or view does not exist (" + detailAfter(message, ": ") + ")";
    }
    if (message.starts_with("no such column: ") || message.starts_with("no such function: ")) {
        return "ORA-00904: \"" + detailAfter(message, ": ") + "\": invalid identifier";
    }
    if (isSyntaxError(message)) {
        return "ORA-00900: invalid SQL statement (" + std::string(message) + ")";
    }
    return std::string(message);
}

Error sqliteError(sqlite3* db, int code) {
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return Error(oracleMessage(code, message != nullptr ? message : "") + systemCause(db, code),
                 code);
}

std::string systemCause(sqlite3* db, int code) {
    const int primary = code & 0xff;
    if (db == nullptr || (primary != SQLITE_IOERR && primary != SQLITE_FULL)) {
        return {};
    }
    if (const int cause = sqlite3_system_errno(db); cause != 0) {
        return " (" + std::generic_category().message(cause) + ")";
    }
    // The calls that undo the failed work may have overwritten SQLite's record; each file keeps
    // its own last failure, and which file failed is worth saying too.
    for (int i = 0; const char* name = sqlite3_db_name(db, i); ++i) {
        int cause = 0;
        if (sqlite3_file_control(db, name, SQLITE_FCNTL_LAST_ERRNO, &cause) == SQLITE_OK &&
            cause != 0) {
            const char* file = sqlite3_db_filename(db, name);
            return " (" + std::generic_category().message(cause) +
                   (file != nullptr && *file != '\0' ? std::string(": ") + file : std::string()) +
                   ")";
        }
    }
    return {};
}

}  // namespace oracle
