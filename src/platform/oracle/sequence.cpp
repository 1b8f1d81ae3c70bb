#include "sequence.h"

#include <sqlite3.h>

#include "connection.h"
#include "function_support.h"
#include "lexer.h"
#include "native_sql.h"
#include "nativestatement.h"

namespace oracle {

namespace {

constexpr char kNoSequence[] = "ORA-02289: sequence does not exist";

std::string sequenceTable(std::string_view schema) {
    return quoteIdentifier(upperAscii(schema)) + ".SYS_SEQUENCE";
}

NativeStatement sequenceUpdate(sqlite3* db, std::string_view schema) {
    try {
        return NativeStatement(db, "UPDATE " + sequenceTable(schema) +
                                       " SET LAST_VALUE = COALESCE(LAST_VALUE, 0) + "
                                       "COALESCE(INCREMENT_BY, 1) WHERE NAME = ?1 "
                                       "RETURNING LAST_VALUE");
    } catch (const Error& error) {
        // No such schema or no sequence table in it.
        if ((error.code() & 0xff) == SQLITE_ERROR) {
            throw Error(kNoSequence);
        }
        throw;
    }
}

// ORA_NEXTVAL(schema, sequence): one new value per call, so one per row.
void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto schema = functions::textOf(argv[0]);
    const auto name = functions::textOf(argv[1]);
    if (!schema || !name) {
        throw Error(kNoSequence);
    }
    NativeStatement update = sequenceUpdate(sqlite3_context_db_handle(context), *schema);
    update.bind(1, upperAscii(*name));
    if (!update.step()) {
        throw Error(kNoSequence);
    }
    sqlite3_result_value(context, update.value(0));
    while (update.step()) {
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
    NativeStatement insert(
        db, "INSERT INTO " + table + "(NAME, LAST_VALUE, INCREMENT_BY) VALUES (?1, ?2, ?3)");
    insert.bind(1, upperAscii(name));
    insert.bind(2, static_cast<std::int64_t>(start - increment));
    insert.bind(3, static_cast<std::int64_t>(increment));
    try {
        insert.run();
    } catch (const Error& error) {
        if ((error.code() & 0xff) == SQLITE_CONSTRAINT) {
            throw Error("ORA-00955: name is already used by an existing object", error.code());
        }
        throw;
    }
    savepoint.release();
}

}  // namespace oracle
