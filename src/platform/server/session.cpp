/*
 * Wraps one libpq connection that runs Oracle-dialect statements through a translator. open
 * connects with the URI plus an optional user and password, then applies the session settings.
 * execute translates the text, binds the named parameters for each translated statement, and runs
 * them as cached prepared statements inside unit. unit wraps the work in a savepoint when a
 * transaction is already open, or in its own BEGIN and COMMIT when several statements must succeed
 * together. Every libpq result passes through resultOf, which throws failures as Oracle-style
 * errors and turns rows into QVariants.
 */
#include "session.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"
#include "server_error.h"

namespace server {
namespace {

// One name serves every statement: each savepoint is released or rolled back before unit returns.
constexpr char kStatementSavepoint[] = "formaspdv_statement";

// Settings every session needs to read and write as the embedded suite does: UTF-8 texts, ISO
// dates, and a lock wait that ends as the embedded suite's busy wait does (ORA-00054).
constexpr char kSessionSettings[] =
    "SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; SET lock_timeout = '5s';"
    " SET client_min_messages = warning";

// The deleter frees each result on every path, including when resultOf throws.
struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultHandle = std::unique_ptr<PGresult, ResultDeleter>;

// The name as the translator writes it: upper case with its colon.
std::string parameterKey(std::string_view name) {
    // name, :name and :Name all become :NAME, so given values match the translator's names however
    // the caller wrote them.
    return ":" + oracle::upperAscii(name.starts_with(':') ? name.substr(1) : name);
}

std::string identifier(pg_conn* conn, const std::string& name) {
    // The name comes back double-quoted, so the server takes it literally.
    char* quoted = PQescapeIdentifier(conn, name.c_str(), name.size());
    if (quoted == nullptr) {
        throw oracle::Error(PQerrorMessage(conn));
    }
    std::string result(quoted);
    PQfreemem(quoted);
    return result;
}

// The server folds unquoted names to lower case where Oracle folds them to upper case; a name
// with a capital letter was quoted and stays as written.
std::string columnName(std::string_view name) {
    // Any ASCII capital marks the name as quoted: amount becomes AMOUNT, while Amount stays
    // Amount.
    const bool quoted =
        std::any_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return quoted ? std::string(name) : oracle::upperAscii(name);
}

// `statement` is the Oracle text, for the error's message.
Result resultOf(pg_conn* conn, ResultHandle result, std::string_view statement = {}) {
    const ExecStatusType status = PQresultStatus(result.get());
    // Only rows and command-ok count as success; any other status, including the one libpq gives
    // for a null result, becomes an exception.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        throw resultError(conn, result.get(), statement);
    }
    Result rows;
    const int columns = PQnfields(result.get());
    for (int c = 0; c < columns; ++c) {
        rows.columns.push_back(
            {columnName(PQfname(result.get(), c)), kindOf(PQftype(result.get(), c))});
    }
    const int count = PQntuples(result.get());
    rows.rows.reserve(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // A NULL becomes a default QVariant, which is invalid.
            if (PQgetisnull(result.get(), r, c) != 0) {
                row.emplace_back();
            } else {
                row.push_back(valueOf(rows.columns[static_cast<size_t>(c)].kind,
                                      PQgetvalue(result.get(), r, c),
                                      PQgetlength(result.get(), r, c)));
            }
        }
        rows.rows.push_back(std::move(row));
    }
    // PQcmdTuples gives an empty string for commands without a count, which atoll reads as 0.
    rows.changes = std::atoll(PQcmdTuples(result.get()));
    return rows;
}

std::vector<const char*> pointers(const std::vector<std::optional<std::string>>& values) {
    std::vector<const char*> result;
    result.reserve(values.size());
    for (const auto& value : values) {
        // A null pointer is how libpq receives NULL; the other pointers point into values, which
        // must outlive the call.
        result.push_back(value ? value->c_str() : nullptr);
    }
    return result;
}

}  // namespace

std::unique_ptr<Session> Session::open(const Options& options) {
    // Later keywords override what the expanded URI says.
    std::vector<const char*> keys{"dbname"};
    std::vector<const char*> values{options.uri.c_str()};
    if (options.user) {
        keys.push_back("user");
        values.push_back(options.user->c_str());
    }
    if (options.password) {
        keys.push_back("password");
        values.push_back(options.password->c_str());
    }
    keys.push_back("fallback_application_name");
    values.push_back("formaspdv");
    // libpq expects both arrays to end with a null entry.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 1 makes libpq expand a URI given as dbname; keys later in the list override what
    // the URI says.
    pg_conn* conn = PQconnectdbParams(keys.data(), values.data(), 1);
    // The error is built before PQfinish, because it reads the connection's message.
    if (conn == nullptr || PQstatus(conn) != CONNECTION_OK) {
        const oracle::Error error =
            connectionError(conn, options.uri, options.password.value_or(std::string()));
        PQfinish(conn);
        throw error;
    }
    std::unique_ptr<Session> session(new Session(conn, options.packages));
    // The settings run before any caller's statement; if they fail, the session that owns the
    // connection is destroyed as the exception leaves, which closes the connection.
    session->executeScript(kSessionSettings);
    return session;
}

Session::Session(pg_conn* conn, std::set<std::string> packages)
    : conn_(conn), translator_(std::move(packages), oracle::Target::Postgresql) {}

Session::~Session() {
    PQfinish(conn_);
}

Result Session::execute(std::string_view oracleSql, const Parameters& parameters) {
    const auto translation = translator_.translate(oracleSql);
    // Given values are keyed by their normalized name; two names that normalize alike keep the
    // last value.
    std::map<std::string, std::optional<std::string>, std::less<>> given;
    for (const auto& [name, value] : parameters) {
        given[parameterKey(name)] = parameterText(value);
    }
    std::set<std::string, std::less<>> named;
    std::vector<std::vector<std::optional<std::string>>> values(translation->statements.size());
    for (size_t i = 0; i < translation->statements.size(); ++i) {
        const std::vector<std::string> none;
        // A statement with no parameter list is bound with no values.
        const auto& names = i < translation->parameters.size() ? translation->parameters[i] : none;
        for (const std::string& name : names) {
            named.insert(name);
            // Parameters are bound by position, once per occurrence in the list; a name the
            // statement uses but the caller did not give is bound as NULL.
            if (const auto found = given.find(name); found != given.end()) {
                values[i].push_back(found->second);
            } else {
                values[i].emplace_back();
            }
        }
    }
    // Every given name must be used by some statement: passing :X to a statement that only uses :Y
    // throws ORA-01036 naming X.
    for (const auto& entry : given) {
        if (!named.contains(entry.first)) {
            throw oracle::Error("ORA-01036: illegal variable name/number (" +
                                entry.first.substr(1) + ")");
        }
    }
    // A block, or more than one statement, needs its own transaction, so that all of them either
    // take effect together or not at all.
    const bool several = translation->block || translation->statements.size() > 1;
    return unit(several, [&] {
        Result last;
        for (size_t i = 0; i < translation->statements.size(); ++i) {
            last = runPrepared(translation->statements[i], values[i], oracleSql);
        }
        // A block gives an empty result; otherwise the last statement's result is returned.
        return translation->block ? Result{} : last;
    });
}

template <typename Work>
Result Session::unit(bool ownTransaction, Work&& work) {
    // Inside an open transaction, a failed one included, the work runs under a savepoint, so a
    // failure undoes only this statement's effects and the caller's transaction goes on.
    if (inTransaction()) {
        savepoint(kStatementSavepoint);
        try {
            Result result = work();
            releaseSavepoint(kStatementSavepoint);
            return result;
        } catch (...) {
            try {
                rollbackToSavepoint(kStatementSavepoint);
                releaseSavepoint(kStatementSavepoint);
            } catch (const oracle::Error&) {
                // The first failure is the one to report; the connection may be gone.
            }
            throw;
        }
    }
    // A single statement outside a transaction runs on its own, and the server commits it by
    // itself.
    if (!ownTransaction) {
        return work();
    }
    begin();
    try {
        Result result = work();
        commit();
        return result;
    } catch (...) {
        try {
            rollback();
        } catch (const oracle::Error&) {
            // As above: report the first failure.
        }
        throw;
    }
}

Result Session::runPrepared(const std::string& sql,
                            const std::vector<std::optional<std::string>>& values,
                            std::string_view oracleSql) {
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
        // Names count up with the size of the cache, so each cached statement gets a distinct name
        // on this connection; the cache entry is added only after the prepare succeeds.
        const std::string name = "formaspdv_" + std::to_string(prepared_.size() + 1);
        resultOf(conn_,
                 ResultHandle(PQprepare(conn_, name.c_str(), sql.c_str(),
                                        static_cast<int>(values.size()), nullptr)),
                 oracleSql);
        found = prepared_.emplace(sql, name).first;
    }
    const std::vector<const char*> texts = pointers(values);
    return resultOf(
        conn_,
        ResultHandle(PQexecPrepared(conn_, found->second.c_str(), static_cast<int>(texts.size()),
                                    texts.data(), nullptr, nullptr, 0)),
        oracleSql);
}

Result Session::executeNative(std::string_view sql, const std::vector<QVariant>& parameters) {
    std::vector<std::optional<std::string>> values;
    values.reserve(parameters.size());
    for (const QVariant& value : parameters) {
        values.push_back(parameterText(value));
    }
    const std::vector<const char*> texts = pointers(values);
    const std::string text(sql);
    // The text runs as given, with no translation and no cache, and errors carry no Oracle text.
    return resultOf(conn_,
                    ResultHandle(PQexecParams(conn_, text.c_str(), static_cast<int>(texts.size()),
                                              nullptr, texts.data(), nullptr, nullptr, 0)));
}

void Session::executeScript(std::string_view sql) {
    const std::string text(sql);
    // PQexec returns the last statement's result; a failure stops the script there.
    resultOf(conn_, ResultHandle(PQexec(conn_, text.c_str())));
}

void Session::begin() {
    executeScript("BEGIN");
}

void Session::commit() {
    executeScript("COMMIT");
}

void Session::rollback() {
    executeScript("ROLLBACK");
}

bool Session::inTransaction() const {
    const PGTransactionStatusType status = PQtransactionStatus(conn_);
    // An aborted transaction also counts, so unit uses a savepoint there rather than BEGIN.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void Session::savepoint(const std::string& name) {
    // The name is quoted through identifier before it reaches the command.
    executeScript("SAVEPOINT " + identifier(conn_, name));
}

void Session::rollbackToSavepoint(const std::string& name) {
    executeScript("ROLLBACK TO SAVEPOINT " + identifier(conn_, name));
}

void Session::releaseSavepoint(const std::string& name) {
    executeScript("RELEASE SAVEPOINT " + identifier(conn_, name));
}

std::string Session::passwordVerifier(const std::string& password, const std::string& role) {
    // libpq computes the SCRAM-SHA-256 verifier for the role on the client; a null return is
    // thrown as the connection's message.
    char* verifier = PQencryptPasswordConn(conn_, password.c_str(), role.c_str(), "scram-sha-256");
    if (verifier == nullptr) {
        throw oracle::Error(PQerrorMessage(conn_));
    }
    std::string result(verifier);
    PQfreemem(verifier);
    return result;
}

}  // namespace server
