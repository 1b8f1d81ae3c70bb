/*
 * Wraps one prepared SQLite statement. The constructor prepares it, bind calls fill its
 * parameters, step or run execute it, and the column accessors read the current row. Every failing
 * SQLite call goes through fail, which throws the error built from the connection's extended error
 * code, so callers never see return codes. The destructor finalizes the statement, which SQLite
 * also accepts for the null statement left by text holding no statement.
 */
#include "nativestatement.h"

#include <sqlite3.h>

#include "sqlite_error.h"

namespace oracle {

NativeStatement::NativeStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // A throw here skips the destructor. A failed prepare leaves no statement to finalize.
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
        fail();
    }
}

NativeStatement::~NativeStatement() {
    sqlite3_finalize(stmt_);
}

void NativeStatement::fail() const {
    throw sqliteError(db_, sqlite3_extended_errcode(db_));
}

NativeStatement& NativeStatement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
        fail();
    }
    return *this;
}

NativeStatement& NativeStatement::bind(int index, double value) {
    if (sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) {
        fail();
    }
    return *this;
}

NativeStatement& NativeStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT has SQLite copy the bytes, so the caller's buffer need not outlive the
    // bind.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        fail();
    }
    return *this;
}

NativeStatement& NativeStatement::bind(int index, const QByteArray& blob) {
    if (sqlite3_bind_blob(stmt_, index, blob.constData(), static_cast<int>(blob.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        fail();
    }
    return *this;
}

NativeStatement& NativeStatement::bindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) {
        fail();
    }
    return *this;
}

bool NativeStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The statement's own message (a trigger's RAISE, a function's error) is in errmsg once the
    // statement is reset.
    sqlite3_reset(stmt_);
    fail();
}

void NativeStatement::run() {
    // Any rows are stepped past and dropped.
    while (step()) {
    }
    reset();
}

void NativeStatement::reset() {
    sqlite3_reset(stmt_);
}

bool NativeStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

std::int64_t NativeStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double NativeStatement::real(int column) const {
    return sqlite3_column_double(stmt_, column);
}

std::string NativeStatement::text(int column) const {
    // Text is fetched before its byte count. A NULL column gives an empty string, so only isNull
    // tells the two apart.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

sqlite3_value* NativeStatement::value(int column) const {
    return sqlite3_column_value(stmt_, column);
}

}  // namespace oracle
