#include "connection.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "native_sql.h"
#include "nativestatement.h"
#include "sqlite_error.h"
#include "statement.h"

namespace oracle {

namespace {

constexpr char kUnresolved[] = "ORA-12154: TNS:could not resolve the connect identifier specified";
constexpr char kForeignHandle[] = "Database handle owned by a different session";
constexpr std::chrono::milliseconds kBusyTimeout{5000};
constexpr std::chrono::milliseconds kBusyRetry{1};

struct HandleCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using OwnedHandle = std::unique_ptr<sqlite3, HandleCloser>;

// Waits for files another session holds, up to the busy time-out. SQLite's own wait sleeps up to
// 100 ms between tries: a session that commits again and again then holds the files at every
// try, and this one gives up although they were free many times. A try every millisecond finds
// those moments.
int waitWhileBusy(void*, int tries) {
    // A thread waits for one lock at a time.
    thread_local std::chrono::steady_clock::time_point since;
    const auto now = std::chrono::steady_clock::now();
    if (tries == 0) {
        since = now;
    }
    if (now - since >= kBusyTimeout) {
        return 0;
    }
    std::this_thread::sleep_for(kBusyRetry);
    return 1;
}

void check(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) {
        throw sqliteError(db, rc);
    }
}

// The failure of one file of the suite, naming it: SQLite's text does not say which.
Error fileError(const Error& error, const std::filesystem::path& file) {
    return Error(std::string(error.what()) + " (" + file.string() + ")", error.code());
}

void attach(sqlite3* db, const Connection::Schema& schema) {
    // Both bound: a path or name never becomes part of the SQL text.
    NativeStatement statement(db, "ATTACH DATABASE ?1 AS ?2");
    statement.bind(1, schema.file.string()).bind(2, schema.name);
    try {
        statement.run();
    } catch (const Error& error) {
        if ((error.code() & 0xff) == SQLITE_CANTOPEN) {
            throw Error(std::string(kUnresolved) + " (" + schema.name + ")", error.code());
        }
        throw fileError(error, schema.file);
    }
}

// The main file is read on first use only, when a failure no longer says which file failed:
// read it now and name it when damaged.
void requireReadableMain(sqlite3* db, const std::filesystem::path& file) {
    try {
        NativeStatement(db, "SELECT 1 FROM main.sqlite_schema LIMIT 1").step();
    } catch (const Error& error) {
        throw fileError(error, file);
    }
}

// Statements that still name DUAL read this one-row table.
void ensureDual(sqlite3* db) {
    if (mainTableExists(db, "DUAL") || sqlite3_db_readonly(db, "main") == 1) {
        return;
    }
    Savepoint savepoint(db, "ORA$DUAL");
    executeNative(db,
                  "CREATE TABLE IF NOT EXISTS main.DUAL(DUMMY VARCHAR2(1));"
                  "INSERT INTO main.DUAL(DUMMY) SELECT 'X' WHERE NOT EXISTS "
                  "(SELECT 1 FROM main.DUAL)");
    savepoint.release();
}

qint64 readClockOffset(sqlite3* db) {
    if (!mainTableExists(db, "SERVER_CLOCK")) {
        return 0;
    }
    NativeStatement statement(db, "SELECT OFFSET_SECONDS FROM main.SERVER_CLOCK LIMIT 1");
    return statement.step() ? statement.integer(0) : 0;
}

// Another copy of this library (host and plug-in each link it) may have opened the handle, so
// the proof is asked of the handle itself: our functions answer on it.
bool hasOracleFunctions(sqlite3* db) {
    // Preparing fails when either function is missing; only the concatenation runs.
    try {
        NativeStatement probe(
            db,
            "SELECT CASE WHEN 0 THEN ORA_NEXTVAL(NULL, NULL) ELSE ORA_CONCAT('ORA', NULL, 1) END");
        return probe.step() && probe.text(0) == "ORA1";
    } catch (const Error&) {
        return false;
    }
}

}  // namespace

Connection::Connection(sqlite3* db, bool owned, std::set<std::string> packages)
    : db_(db), owned_(owned), translator_(std::move(packages)) {}

Connection::~Connection() {
    if (owned_) {
        // close_v2 waits for statements still alive instead of failing.
        sqlite3_close_v2(db_);
    }
}

std::unique_ptr<Connection> Connection::open(const Options& options) {
    if (!options.create && !std::filesystem::exists(options.mainFile)) {
        throw Error(kUnresolved);
    }
    for (const Schema& schema : options.schemas) {
        if (!options.create && !std::filesystem::exists(schema.file)) {
            throw Error(std::string(kUnresolved) + " (" + schema.name + ")");
        }
    }

    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (options.create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(options.mainFile.c_str(), &raw, flags, nullptr);
    OwnedHandle db(raw);
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_CANTOPEN) {
            throw Error(kUnresolved, rc);
        }
        throw sqliteError(raw, rc);
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // A double-quoted name must stay an identifier: an unknown one fails instead of becoming
    // a string.
    check(db.get(), sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr));
    check(db.get(), sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DQS_DDL, 0, nullptr));
    // The files keep SQLite's rollback journal (never WAL): only then is a commit that spans
    // attached files atomic.
    check(db.get(), sqlite3_busy_handler(db.get(), waitWhileBusy, nullptr));
    oracle::executeNative(db.get(), "PRAGMA foreign_keys = ON");
    requireReadableMain(db.get(), options.mainFile);
    for (const Schema& schema : options.schemas) {
        attach(db.get(), schema);  // reads the file's schema, naming a damaged file
    }
    registerOracleFunctions(db.get());
    ensureDual(db.get());
    const qint64 offset = readClockOffset(db.get());

    std::unique_ptr<Connection> connection(new Connection(db.release(), true, options.packages));
    connection->clockOffset_ = offset;
    return connection;
}

std::unique_ptr<Connection> Connection::adopt(sqlite3* handle, std::set<std::string> packages) {
    if (handle == nullptr || !hasOracleFunctions(handle)) {
        throw Error(kForeignHandle);
    }
    std::unique_ptr<Connection> connection(new Connection(handle, false, std::move(packages)));
    connection->clockOffset_ = readClockOffset(handle);
    return connection;
}

void Connection::execute(std::string_view oracleSql) {
    Statement statement(*this, oracleSql);
    while (statement.step()) {
    }
}

void Connection::executeNative(std::string_view sqliteSql) {
    oracle::executeNative(db_, sqliteSql);
}

// A deferred transaction that reads first cannot become a writer while another session writes:
// SQLite fails it at once, past the busy time-out. Beginning as a writer waits for its turn.
void Connection::begin() {
    executeNative("BEGIN IMMEDIATE");
}

// Like the server, committing or rolling back with nothing pending is no error.
void Connection::commit() {
    if (inTransaction()) {
        executeNative("COMMIT");
    }
}

void Connection::rollback() {
    if (inTransaction()) {
        executeNative("ROLLBACK");
    }
}

bool Connection::inTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

void Connection::setClockOffset(qint64 seconds) {
    Savepoint savepoint(db_, "ORA$CLOCK");
    executeNative(
        "CREATE TABLE IF NOT EXISTS main.SERVER_CLOCK(OFFSET_SECONDS NUMBER);"
        "DELETE FROM main.SERVER_CLOCK");
    NativeStatement insert(db_, "INSERT INTO main.SERVER_CLOCK(OFFSET_SECONDS) VALUES (?1)");
    insert.bind(1, static_cast<std::int64_t>(seconds)).run();
    savepoint.release();
    clockOffset_ = seconds;
}

}  // namespace oracle
