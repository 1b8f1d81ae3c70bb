#include "sequence.h"

#include <sqlite3.h>

#include "connection.h"
#include "function_support.h"
#include "lexer.h"
#include "native_sql.h"
#include "sqlite_error.h"

namespace oracle {

namespace {

constexpr char kNoSequence[] = "ORA-02289: sequence does not exist";

std::string sequenceTable(std::string_view schema) {
    return quoteIdentifier(upperAscii(schema)) + ".SYS_SEQUENCE";
}

// ORA_NEXTVAL(schema, sequence): one new value per call, so one per row.
void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto schema = functions::textOf(argv[0]);
    const auto name = functions::textOf(argv[1]);
    if (!schema || !name) {
        throw Error(kNoSequence);
    }
    sqlite3* db = sqlite3_context_db_handle(context);
    const std::string sql = "UPDATE " + sequenceTable(*schema) +
                            " SET LAST_VALUE = COALESCE(LAST_VALUE, 0) + "
                            "COALESCE(INCREMENT_BY, 1) WHERE NAME = ?1 RETURNING LAST_VALUE";
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
    const NativeStatement update(raw);
    if (prepared != SQLITE_OK) {
        // No such schema or no sequence table in it.
        if ((prepared & 0xff) == SQLITE_ERROR) {
            throw Error(kNoSequence);
        }
        throw sqliteError(db, prepared);
    }
    const std::string key = upperAscii(*name);
    sqlite3_bind_text(update.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(update.get());
    if (rc == SQLITE_DONE) {
        throw Error(kNoSequence);
    }
    if (rc != SQLITE_ROW) {
        throw sqliteError(db, rc);
    }
    sqlite3_result_value(context, sqlite3_column_value(update.get(), 0));
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(update.get());
    }
    if (rc != SQLITE_DONE) {
        throw sqliteError(db, rc);
    }
}

}  // namespace

namespace functions {

void registerSequenceFunction(sqlite3* db) {
    define<nextval>(db, "ORA_NEXTVAL", 2, Purity::Volatile);
}

}  // namespace functions

void createSequence(Connection& connection, std::string_view schema, std::string_view name,
                    qint64 start, qint64 increment) {
    sqlite3* db = connection.handle();
    const std::string table = sequenceTable(schema);
    Savepoint savepoint(db, "ORA$SEQUENCE");
    executeNative(db, "CREATE TABLE IF NOT EXISTS " + table +
                          "(NAME TEXT PRIMARY KEY, LAST_VALUE NUMBER, "
                          "INCREMENT_BY NUMBER DEFAULT 1)");
    const NativeStatement insert = prepareNative(
        db, "INSERT INTO " + table + "(NAME, LAST_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)");
    const std::string key = upperAscii(name);
    sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert.get(), 2, start - increment);
    sqlite3_bind_int64(insert.get(), 3, increment);
    const int rc = sqlite3_step(insert.get());
    if ((rc & 0xff) == SQLITE_CONSTRAINT) {
        throw Error("ORA-00955: name is already used by an existing object", rc);
    }
    if (rc != SQLITE_DONE) {
        throw sqliteError(db, rc);
    }
    savepoint.release();
}

}  // namespace oracle
