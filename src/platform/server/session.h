#pragma once

#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/oracle/translator.h"
#include "result.h"

struct pg_conn;

namespace server {

/// Named parameters: the name without its colon, in any letter case, and its value.
using Parameters = std::vector<std::pair<std::string, QVariant>>;

/// One session on a server suite: a libpq connection whose statements are written in Oracle's
/// dialect and translated for PostgreSQL. As on Oracle, a failed statement undoes only itself:
/// inside a transaction each statement runs under a savepoint, and a block's statements run as
/// one unit. Prepared statements are kept per session.
class Session final {
public:
    struct Options {
        std::string uri;                      // libpq's connection URI
        std::optional<std::string> user;      // overrides the URI's
        std::optional<std::string> password;  // overrides the URI's
        std::set<std::string> packages;       // SCHEMA.PACKAGE, upper case
    };

    /// Opens a connection. Throws oracle::Error (ORA-01017 for a refused login); no message
    /// shows a password.
    static std::unique_ptr<Session> open(const Options& options);

    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    pg_conn* handle() const { return conn_; }
    oracle::Translator& translator() { return translator_; }

    /// Runs an Oracle statement or block; a block gives no rows. A parameter not given is NULL;
    /// a given one the statement does not name is an error. Throws oracle::Error.
    Result execute(std::string_view oracleSql, const Parameters& parameters = {});
    /// Runs PostgreSQL text as it stands with positional parameters ($1 ...).
    Result executeNative(std::string_view sql, const std::vector<QVariant>& parameters = {});
    /// Runs PostgreSQL text of any number of statements without parameters (scripts).
    void executeScript(std::string_view sql);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;
    void savepoint(const std::string& name);
    void rollbackToSavepoint(const std::string& name);
    void releaseSavepoint(const std::string& name);

    /// The password as a SCRAM verifier for the role, so the clear text need not reach the
    /// server. Throws oracle::Error.
    std::string passwordVerifier(const std::string& password, const std::string& role);

private:
    explicit Session(pg_conn* conn, std::set<std::string> packages);

    // `oracleSql` is what the caller wrote, for the error's message.
    Result runPrepared(const std::string& sql,
                       const std::vector<std::optional<std::string>>& values,
                       std::string_view oracleSql);
    // Runs `work` as one unit: under a savepoint in an open transaction, else in a transaction
    // of its own when `ownTransaction`.
    template <typename Work>
    Result unit(bool ownTransaction, Work&& work);

    pg_conn* conn_;
    oracle::Translator translator_;
    std::map<std::string, std::string, std::less<>> prepared_;  // text -> statement name
};

}  // namespace server
