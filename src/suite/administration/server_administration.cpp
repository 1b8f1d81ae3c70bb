/*
 * Builds a suite on a PostgreSQL server and administers its roles, opening a fresh server::Session
 * for each public call. createOnServer refuses a database that already holds any of the four norva
 * schemas, then runs fill inside one transaction. fill runs every SQL file in sorted order, sets
 * the administrator, optionally writes demo and volume rows through serverRows on the same
 * session, and resets a sequence. Any exception rolls the transaction back and is rethrown. User
 * changes go to the server as one stored-procedure call that receives a verifier computed by the
 * session, never the plain password.
 */
#include "server_administration.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "demo_data.h"
#include "platform/oracle/error.h"
#include "platform/server/session.h"
#include "platform/server/uri.h"
#include "suite/authentication.h"
#include "suite/settings.h"
#include "suite/suite.h"
#include "table_rows.h"
#include "users.h"
#include "volume_data.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<server::Session> connect(const std::string& uri) {
    server::Session::Options options;
    options.uri = uri;
    options.packages = packageNames();
    return server::Session::open(options);
}

// The server suite's SQL files, in the order of their numbers.
std::vector<fs::path> sqlFiles() {
    // installedFile yields an empty optional when the folder is not installed, which is reported
    // here rather than left to the directory iterator.
    const auto folder = installedFile("server", FORMASPDV_SOURCE_SERVER_SQL);
    if (!folder) {
        throw oracle::Error("the server suite's SQL files (share/formaspdv/server) are missing");
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(*folder)) {
        if (entry.path().extension() == ".sql") {
            files.push_back(entry.path());
        }
    }
    // Paths sort lexically, so numeric order holds only for zero-padded numbers: "10_a.sql" sorts
    // before "2_b.sql".
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        throw oracle::Error("no SQL files in " + folder->string());
    }
    return files;
}

std::string fileText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // A file that failed to open leaves `in` in a failed state, and that is turned into an error
    // here.
    if (!in) {
        throw oracle::Error("cannot read " + file.string());
    }
    return text.str();
}

// An absent value becomes a null QVariant. A change holding only a password therefore sends NULL
// in the procedure's last four parameters.
QVariant optionalNumber(std::optional<int> value) {
    return value ? QVariant(*value) : QVariant();
}

void applyUserChange(server::Session& session, const std::string& user, const UserChange& change) {
    const std::string role = userName(user);
    if (role.empty()) {
        throw oracle::Error("a user needs a name");
    }
    // The verifier stays a null QVariant when no password is given, so the second parameter is
    // NULL.
    QVariant verifier;
    if (change.password) {
        requireUsablePassword(*change.password);
        // The password is checked before the session derives a verifier from it and the folded
        // role name.
        verifier = QString::fromStdString(session.passwordVerifier(*change.password, role));
    }
    session.executeNative("CALL norva.altera_usuario($1, $2, $3, $4, $5, $6)",
                          {QString::fromStdString(role), verifier, optionalNumber(change.company),
                           optionalNumber(change.noInsert), optionalNumber(change.noUpdate),
                           optionalNumber(change.noDelete)});
}

void fill(server::Session& session, const CreateOptions& options) {
    for (const fs::path& file : sqlFiles()) {
        try {
            session.executeScript(fileText(file));
        } catch (const oracle::Error& error) {
            // The file name is prefixed so that a failure points at its script, e.g. "003_x.sql:
            // <server message>".
            throw oracle::Error(file.filename().string() + ": " + error.what());
        }
    }
    // The database's search path (orafce's schema) is for the sessions to come.
    session.executeScript("SET LOCAL search_path = \"$user\", public, oracle");
    UserChange administrator;
    administrator.password = options.administratorPassword;
    // The administrator is bound to the demo company only when demo data is written.
    if (hasDemoData(options)) {
        administrator.company = kDemoCompany;
    }
    applyUserChange(session, kAdministrator, administrator);
    if (hasDemoData(options)) {
        // The rows go through the same session, so they are part of this transaction and roll back
        // with it.
        const auto rows = serverRows(session);
        insertDemoData(*rows);
        insertVolumeData(*rows, options);
    }
    // The sequence starts above every identifier in use.
    session.executeNative(
        "SELECT setval('norva_pdv.sq_forma_pagamento', m::bigint) FROM"
        " (SELECT MAX(id_forma_pagamento) m FROM norva_pdv.forma_pagamento) t"
        " WHERE m IS NOT NULL");
}

}  // namespace

void createOnServer(const std::string& uri, const CreateOptions& options) {
    requireUsablePassword(options.administratorPassword);
    const auto session = connect(uri);
    // The check runs before begin(), on the URI's database.
    const server::Result schemas = session->executeNative(
        "SELECT 1 FROM pg_namespace WHERE nspname IN ('norva', 'norva_pdv', 'norva_fin',"
        " 'norva_fis')");
    // The presence of even one of the four schemas blocks the create.
    if (!schemas.rows.empty()) {
        throw oracle::Error("a suite database already exists in " + server::redactedUri(uri));
    }
    session->begin();
    try {
        fill(*session, options);
        session->commit();
    } catch (...) {
        try {
            session->rollback();
        } catch (const oracle::Error&) {
            // The first failure is the one to report.
        }
        // The original exception is rethrown even when the rollback itself failed.
        throw;
    }
    // The planner's statistics, for the guard's queries on a volume of coupons.
    session->executeScript("ANALYZE");
}

bool userExistsOnServer(const std::string& uri, const std::string& name) {
    const auto session = connect(uri);
    // The name is folded by userName before it is compared with rolname exactly.
    return !session
                ->executeNative("SELECT 1 FROM pg_roles WHERE rolname = $1",
                                {QString::fromStdString(userName(name))})
                .rows.empty();
}

void changeUserOnServer(const std::string& uri, const std::string& name, const UserChange& change) {
    // No transaction is begun here. The change is a single CALL statement.
    const auto session = connect(uri);
    applyUserChange(*session, name, change);
}

}  // namespace suite
