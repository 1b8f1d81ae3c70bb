/*
 * Runs one Oracle statement on SQLite. The connection's translator turns the text into one or more
 * SQLite statements, and each is either prepared or taken from the connection's prepared cache,
 * then wrapped in a Part that hands its handle back to that cache when destroyed. Named parameters
 * are gathered across all parts, so bind sets every occurrence at once, while the SYSDATE
 * parameter is kept apart and filled with one clock reading just before the first step. A single
 * plain statement yields rows through step and the column readers; a block, or a translation of
 * several statements, has no row source and runs whole inside a savepoint on its first step. The
 * started_ and finished_ flags track one execution, and reset or a bind after stepping starts the
 * next.
 */
#include "statement.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <algorithm>

#include "connection.h"
#include "date_text.h"
#include "lexer.h"
#include "native_sql.h"
#include "nativestatement.h"
#include "sqlite_error.h"

namespace oracle {

namespace {

// The SYSDATE parameter's name without its leading sign, to match the names Part collects after
// dropping that sign.
constexpr std::string_view kClockName = kSysdateParameter.substr(1);

// SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary QByteArray passed in may die as
// soon as this returns.
void bindText(sqlite3_stmt* statement, int index, const QByteArray& text) {
    sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// Maps a QVariant onto SQLite's storage classes and returns the bind call's result code; an
// invalid or null variant, an invalid date or time, an empty blob and empty text all bind NULL.
int bindValue(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return sqlite3_bind_null(statement, index);
    }
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            return sqlite3_bind_double(statement, index, value.toDouble());
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // Bool and the narrower integer types widen to 64 bits, so true binds as 1.
            return sqlite3_bind_int64(statement, index, value.toLongLong());
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong number = value.toULongLong();
            // Values above qint64's maximum, such as 2^63, do not fit SQLite's signed integer and
            // bind as a double instead.
            if (number > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
                return sqlite3_bind_double(statement, index, static_cast<double>(number));
            }
            return sqlite3_bind_int64(statement, index, static_cast<qint64>(number));
        }
        case QMetaType::QDateTime: {
            const QDateTime moment = value.toDateTime();
            if (!moment.isValid()) {
                return sqlite3_bind_null(statement, index);
            }
            // Dates and times travel as text in functions::kDateTimeFormat, the same format
            // bindClock uses for SYSDATE.
            bindText(statement, index, moment.toString(functions::kDateTimeFormat).toUtf8());
            return SQLITE_OK;
        }
        case QMetaType::QDate: {
            const QDate day = value.toDate();
            if (!day.isValid()) {
                return sqlite3_bind_null(statement, index);
            }
            // A QDate binds as its day at midnight, with the time written as zeros so it reads
            // like a full date-time.
            bindText(statement, index, day.toString("yyyy-MM-dd 00:00:00").toUtf8());
            return SQLITE_OK;
        }
        case QMetaType::QByteArray: {
            // A zero-length value is NULL on the server, as with text.
            const QByteArray bytes = value.toByteArray();
            if (bytes.isEmpty()) {
                return sqlite3_bind_null(statement, index);
            }
            return sqlite3_bind_blob(statement, index, bytes.constData(),
                                     static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
        default: {
            // Oracle's '' is NULL.
            const QString text = value.toString();
            if (text.isEmpty()) {
                return sqlite3_bind_null(statement, index);
            }
            bindText(statement, index, text.toUtf8());
            return SQLITE_OK;
        }
    }
}

}  // namespace

// One SQLite statement of the translation, owning a handle that goes back to the connection's
// prepared cache when the Part dies.
struct Statement::Part {
    PreparedCache& cache;
    std::string text;  // the SQLite text, the cache's key
    // Not null once a Part exists, because the Statement constructor skips texts that prepare to
    // nothing.
    sqlite3_stmt* handle = nullptr;
    std::vector<std::pair<std::string, int>> parameters;  // upper-case name, index
    std::vector<int> clock;                               // indexes of the SYSDATE parameter

    Part(PreparedCache& kept, std::string sqliteText, sqlite3_stmt* statement)
        : cache(kept), text(std::move(sqliteText)), handle(statement) {
        // SQLite numbers parameters from 1, and a name used twice in one statement shares a single
        // index, so each name appears at most once per part.
        for (int index = 1; index <= sqlite3_bind_parameter_count(handle); ++index) {
            const char* name = sqlite3_bind_parameter_name(handle, index);
            if (name == nullptr) {
                continue;  // an anonymous '?' has no name to bind by
            }
            // The name includes its leading sign, which is dropped before upper-casing, so ':id'
            // becomes ID.
            const std::string upper = upperAscii(name + 1);
            // SYSDATE indexes stay out of parameters, so parameterNames never lists that name and
            // bind rejects it as unknown.
            if (upper == kClockName) {
                clock.push_back(index);
            } else {
                parameters.emplace_back(upper, index);
            }
        }
    }
    // Gives the handle back under its text whether or not the statement was ever stepped.
    ~Part() { cache.give(text, handle); }
    // A copy would give the same handle to the cache twice.
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
};

Statement::Statement(Connection& connection, std::string_view oracleSql)
    : connection_(connection), translation_(connection.translator().translate(oracleSql)) {
    sqlite3* db = connection_.handle();
    PreparedCache& cache = connection_.prepared();
    for (const std::string& text : translation_->statements) {
        // Only a freshly prepared handle goes through the checks below; a handle from the cache is
        // used as it is.
        sqlite3_stmt* handle = cache.take(text);
        if (handle == nullptr) {
            const char* tail = nullptr;
            // SQLITE_PREPARE_PERSISTENT tells SQLite the handle will be kept and reused.
            const int rc = sqlite3_prepare_v3(db, text.data(), static_cast<int>(text.size()),
                                              SQLITE_PREPARE_PERSISTENT, &handle, &tail);
            if (rc != SQLITE_OK) {
                // sqlite3_finalize does nothing for a null handle, so it can be called whatever
                // the failed preparation left.
                sqlite3_finalize(handle);
                throw sqliteError(db, rc);
            }
            if (handle == nullptr) {
                continue;  // blanks and comments only
            }
            // tail points just past the first statement prepared. Any text after it that
            // NativeStatement does not find empty means two statements were written in one text,
            // which is rejected with ORA-00933.
            const std::string_view rest(tail, text.data() + text.size() - tail);
            if (!rest.empty() && !NativeStatement(db, rest).empty()) {
                sqlite3_finalize(handle);
                throw Error("ORA-00933: SQL command not properly ended");
            }
        }
        // parameters_ keeps each name once across all parts, in the order first seen; parts using
        // A, B and B, C give A, B, C.
        parts_.push_back(std::make_unique<Part>(cache, text, handle));
        for (const auto& [name, index] : parts_.back()->parameters) {
            if (std::find(parameters_.begin(), parameters_.end(), name) == parameters_.end()) {
                parameters_.push_back(name);
            }
        }
    }
}

Statement::~Statement() = default;

// The colon is optional and case is ignored, so ':id', 'id' and 'ID' reach the same parameter.
void Statement::bind(std::string_view name, const QVariant& value) {
    if (name.starts_with(':')) {
        name.remove_prefix(1);
    }
    const std::string key = upperAscii(name);
    // SQLite binds only before the first step.
    if (started_) {
        // reset keeps the other bindings, so only this value changes, and the next step reads the
        // clock anew.
        reset();
    }
    bool known = false;
    // Every occurrence in every part gets the value; the name counts as unknown only when no part
    // has it.
    for (const auto& part : parts_) {
        for (const auto& [parameter, index] : part->parameters) {
            if (parameter == key) {
                known = true;
                const int rc = bindValue(part->handle, index, value);
                if (rc != SQLITE_OK) {
                    throw sqliteError(connection_.handle(), rc);
                }
            }
        }
    }
    if (!known) {
        throw Error("ORA-01036: illegal variable name/number (" + key + ")");
    }
}

// The SYSDATE indexes are cleared too, but started_ is false afterwards, so bindClock fills them
// again on the next step.
void Statement::clearBindings() {
    if (started_) {
        reset();
    }
    for (const auto& part : parts_) {
        sqlite3_clear_bindings(part->handle);
    }
}

bool Statement::step() {
    // Once the end is reached, step keeps answering false without touching SQLite until reset, or
    // a bind, starts a new execution.
    if (finished_) {
        return false;
    }
    if (!started_) {
        // The clock is read once per execution, so every row and every part sees the same SYSDATE.
        bindClock();
        started_ = true;
    }
    sqlite3_stmt* rows = rowSource();
    // A block, or a translation of several statements, runs in full here and yields no rows, so
    // its first step returns false.
    if (rows == nullptr) {
        runUnit();
        finished_ = true;
        return false;
    }
    const int rc = sqlite3_step(rows);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        finished_ = true;
        return false;
    }
    // The error is built before reset because its message is read from the connection, and the
    // reset lets the next step start over.
    const Error error = sqliteError(connection_.handle(), rc);
    reset();
    throw error;
}

void Statement::reset() {
    resetParts();
    started_ = false;
    finished_ = false;
}

// Without a row source, as for a block, the statement reports no columns.
int Statement::columnCount() const {
    sqlite3_stmt* rows = rowSource();
    return rows != nullptr ? sqlite3_column_count(rows) : 0;
}

std::string Statement::columnName(int column) const {
    sqlite3_stmt* rows = rowSource();
    const char* name = rows != nullptr ? sqlite3_column_name(rows, column) : nullptr;
    return name != nullptr ? name : std::string();
}

std::string Statement::columnDeclaredType(int column) const {
    sqlite3_stmt* rows = rowSource();
    const char* type = rows != nullptr ? sqlite3_column_decltype(rows, column) : nullptr;
    return type != nullptr ? type : std::string();
}

QVariant Statement::value(int column) const {
    // An out-of-range column and a NULL value both give an invalid QVariant.
    if (column < 0 || column >= columnCount()) {
        return {};
    }
    // The type follows what the current row stores, not the declared type, so one column may give
    // qint64 in one row and QString in another.
    switch (storage(column)) {
        case Storage::Integer:
            return QVariant(integerValue(column));
        case Storage::Float:
            return QVariant(floatValue(column));
        case Storage::Text:
            return QVariant(textValue(column));
        case Storage::Blob:
            return QVariant(blobValue(column));
        case Storage::Null:
            break;
    }
    return {};
}

Statement::Storage Statement::storage(int column) const {
    sqlite3_stmt* rows = rowSource();
    if (rows == nullptr) {
        return Storage::Null;
    }
    switch (sqlite3_column_type(rows, column)) {
        case SQLITE_INTEGER:
            return Storage::Integer;
        case SQLITE_FLOAT:
            return Storage::Float;
        case SQLITE_TEXT:
            return Storage::Text;
        case SQLITE_BLOB:
            return Storage::Blob;
        default:
            return Storage::Null;
    }
}

qint64 Statement::integerValue(int column) const {
    sqlite3_stmt* rows = rowSource();
    // Without a row source the typed readers return 0, 0.0 or empty instead of throwing.
    return rows != nullptr ? static_cast<qint64>(sqlite3_column_int64(rows, column)) : 0;
}

double Statement::floatValue(int column) const {
    sqlite3_stmt* rows = rowSource();
    return rows != nullptr ? sqlite3_column_double(rows, column) : 0.0;
}

QString Statement::textValue(int column) const {
    sqlite3_stmt* rows = rowSource();
    if (rows == nullptr) {
        return {};
    }
    // Text first, then its length: that order keeps SQLite from converting twice.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(rows, column));
}

QByteArray Statement::blobValue(int column) const {
    sqlite3_stmt* rows = rowSource();
    if (rows == nullptr) {
        return {};
    }
    // For a zero-length blob SQLite returns a null pointer with 0 bytes, which makes an empty
    // QByteArray.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows, column));
    return QByteArray(bytes, sqlite3_column_bytes(rows, column));
}

// sqlite3_changes counts per connection, so this reports whichever statement last changed rows
// there; after a block, that is its last data-changing part.
int Statement::changes() const {
    return sqlite3_changes(connection_.handle());
}

sqlite3_stmt* Statement::rowSource() const {
    // A translation with no statements, as from blank text, has no row source either, so stepping
    // it runs an empty unit.
    if (translation_->block || parts_.size() != 1) {
        return nullptr;
    }
    return parts_.front()->handle;
}

// Every SYSDATE of one execution reads the same instant, taken once before its first step.
void Statement::bindClock() {
    // Most statements never read SYSDATE; reading and formatting the clock is not free.
    if (std::all_of(parts_.begin(), parts_.end(),
                    [](const auto& part) { return part->clock.empty(); })) {
        return;
    }
    // The connection's clockOffset is added in seconds to local time, so its SYSDATE can differ
    // from the machine clock.
    const QByteArray now = QDateTime::currentDateTime()
                               .addSecs(connection_.clockOffset())
                               .toString(functions::kDateTimeFormat)
                               .toUtf8();
    // Every clock index of every part gets the same text, so two SYSDATEs in one block compare
    // equal.
    for (const auto& part : parts_) {
        for (const int index : part->clock) {
            bindText(part->handle, index, now);
        }
    }
}

// A block is one unit: either all of its statements take effect or none does.
void Statement::runUnit() {
    sqlite3* db = connection_.handle();
    // Parts run in order, and release is reached only when every one of them has finished without
    // error.
    Savepoint savepoint(db, "ORA$BLOCK");
    for (const auto& part : parts_) {
        int rc = SQLITE_ROW;
        // Rows a part yields, such as from a SELECT inside the block, are stepped over and
        // dropped.
        while (rc == SQLITE_ROW) {
            rc = sqlite3_step(part->handle);
        }
        if (rc != SQLITE_DONE) {
            const Error error = sqliteError(db, rc);
            // Resetting all parts and clearing started_ lets a retry rebind the clock and run
            // again from the first part; finished_ is still false here.
            resetParts();
            started_ = false;
            throw error;
        }
        // Resetting after a clean run lets the next execution step this part again.
        sqlite3_reset(part->handle);
    }
    savepoint.release();
}

// sqlite3_reset keeps bindings; only clearBindings drops them.
void Statement::resetParts() {
    for (const auto& part : parts_) {
        sqlite3_reset(part->handle);
    }
}

}  // namespace oracle
