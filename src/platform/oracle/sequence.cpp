#include "sequence.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>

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
                                       " SET LAST_VALUE = MAX(COALESCE(LAST_VALUE, 0), ?2) + "
                                       "COALESCE(INCREMENT_BY, 1) WHERE NAME = ?1 "
                                       "RETURNING LAST_VALUE, COALESCE(INCREMENT_BY, 1)");
    } catch (const Error& error) {
        // No such schema or no sequence table in it.
        if ((error.code() & 0xff) == SQLITE_ERROR) {
            throw Error(kNoSequence);
        }
        throw;
    }
}

void closeDatabase(sqlite3* db) {
    sqlite3_close_v2(db);
}

// The highest value each sequence of a suite has handed out, in a file of its own beside the
// suite's main file: a SYS_SEQUENCE row goes back with a rollback, and a value must not be
// handed out twice. The file is written outside the session's transaction, on a connection of
// its own.
class HighWaterMarks final {
public:
    /// The mark of SCHEMA.NAME; 0 when none is kept (a suite made before there were marks, or
    /// a database without a file).
    qint64 mark(sqlite3* session, const std::string& sequence) {
        sqlite3* db = marks(session);
        if (db == nullptr) {
            return 0;
        }
        NativeStatement read(db, "SELECT VALUE FROM HIGH_WATER_MARK WHERE NAME = ?1");
        read.bind(1, sequence);
        return read.step() ? read.integer(0) : 0;
    }

    void raise(sqlite3* session, const std::string& sequence, qint64 value) {
        sqlite3* db = marks(session);
        if (db == nullptr) {
            return;
        }
        NativeStatement write(
            db,
            "INSERT INTO HIGH_WATER_MARK (NAME, VALUE) VALUES (?1, ?2) "
            "ON CONFLICT (NAME) DO UPDATE SET VALUE = MAX(VALUE, excluded.VALUE)");
        write.bind(1, sequence).bind(2, static_cast<std::int64_t>(value)).run();
    }

    /// What NEXTVAL last gave in this session, for the later NEXTVALs of the same row.
    std::map<std::string, qint64> lastValues;

private:
    sqlite3* marks(sqlite3* session) {
        if (opened_) {
            return db_.get();
        }
        const char* main = sqlite3_db_filename(session, "main");
        if (main == nullptr || *main == '\0') {
            opened_ = true;
            return nullptr;
        }
        const std::filesystem::path file = std::filesystem::path(main).parent_path() / kFileName;
        const bool existed = std::filesystem::exists(file);
        sqlite3* db = nullptr;
        const int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(db);
        if (rc != SQLITE_OK) {
            throw Error(std::string("ORA-02289: sequence file ") + file.string() + ": " +
                        sqlite3_errstr(rc));
        }
        if (!existed) {
            // As private as the suite's other files.
            std::filesystem::permissions(
                file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                std::filesystem::perm_options::replace);
        }
        sqlite3_busy_timeout(db, 10000);
        executeNative(db,
                      "CREATE TABLE IF NOT EXISTS HIGH_WATER_MARK "
                      "(NAME TEXT PRIMARY KEY, VALUE INTEGER NOT NULL)");
        // Only once the file serves: a failure is reported again at the next NEXTVAL.
        opened_ = true;
        return db;
    }

    static constexpr char kFileName[] = "sequences.db";
    std::unique_ptr<sqlite3, decltype(&closeDatabase)> db_{nullptr, &closeDatabase};
    bool opened_ = false;
};

HighWaterMarks& marksOf(sqlite3_context* context) {
    return **static_cast<std::shared_ptr<HighWaterMarks>*>(sqlite3_user_data(context));
}

std::string sequenceName(sqlite3_value** argv) {
    const auto schema = functions::textOf(argv[0]);
    const auto name = functions::textOf(argv[1]);
    if (!schema || !name) {
        throw Error(kNoSequence);
    }
    return upperAscii(*schema) + "." + upperAscii(*name);
}

// ORA_NEXTVAL(schema, sequence): one new value per call, so one per row; never one handed out
// before, whether what took it was committed or not.
void nextval(sqlite3_context* context, int, sqlite3_value** argv) {
    const std::string sequence = sequenceName(argv);
    const std::string schema = sequence.substr(0, sequence.find('.'));
    sqlite3* session = sqlite3_context_db_handle(context);
    HighWaterMarks& marks = marksOf(context);
    // Updating the row first holds the schema's write lock: no other session moves the mark
    // before this one raises it.
    NativeStatement update = sequenceUpdate(session, schema);
    update.bind(1, sequence.substr(sequence.find('.') + 1)).bind(2, std::int64_t{0});
    if (!update.step()) {
        throw Error(kNoSequence);
    }
    qint64 value = update.integer(0);
    const qint64 increment = update.integer(1);
    while (update.step()) {
    }
    const qint64 mark = marks.mark(session, sequence);
    if (increment > 0 && mark >= value) {
        NativeStatement past = sequenceUpdate(session, schema);
        past.bind(1, sequence.substr(sequence.find('.') + 1))
            .bind(2, static_cast<std::int64_t>(mark));
        past.step();
        value = past.integer(0);
        while (past.step()) {
        }
    }
    marks.raise(session, sequence, value);
    marks.lastValues[sequence] = value;
    sqlite3_result_int64(context, value);
}

// ORA_CURRVAL(schema, sequence): what this session's last NEXTVAL of the sequence gave.
void currval(sqlite3_context* context, int, sqlite3_value** argv) {
    const HighWaterMarks& marks = marksOf(context);
    const auto last = marks.lastValues.find(sequenceName(argv));
    if (last == marks.lastValues.end()) {
        throw Error("ORA-08002: sequence is not yet defined in this session");
    }
    sqlite3_result_int64(context, last->second);
}

void destroyMarks(void* marks) {
    delete static_cast<std::shared_ptr<HighWaterMarks>*>(marks);
}

}  // namespace

namespace functions {

void registerSequenceFunction(sqlite3* db) {
    // Both functions share the session's marks; each holds its own reference.
    const auto marks = std::make_shared<HighWaterMarks>();
    registerFunction(db, "ORA_NEXTVAL", 2, Purity::Volatile, &guarded<nextval>,
                     UserData{new std::shared_ptr<HighWaterMarks>(marks), &destroyMarks});
    registerFunction(db, "ORA_CURRVAL", 2, Purity::Volatile, &guarded<currval>,
                     UserData{new std::shared_ptr<HighWaterMarks>(marks), &destroyMarks});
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
