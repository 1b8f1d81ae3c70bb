/*
 * Turns the server's failure reports into the Oracle-style messages the rest of the suite checks
 * for. resultError gathers libpq's diagnostic fields from a result, falling back to the result's
 * or the connection's full message when there is no primary text, and passes a Failure to
 * oracleMessage. oracleMessage chooses a text by SQLSTATE, and in some cases by the server's
 * wording. connectionError handles a login that did not open: it folds password refusals into one
 * fixed message and masks passwords in any other reason.
 */
#include "server_error.h"

#include <libpq-fe.h>

#include <cctype>

#include "platform/oracle/lexer.h"
#include "uri.h"

namespace server {
namespace {

constexpr char kLogonDenied[] = "ORA-01017: invalid username/password; logon denied";

// The constraint becomes SCHEMA.NAME in upper case when the server gave a schema, else just NAME;
// schema pos with constraint pk_item gives POS.PK_ITEM. The result is empty when no constraint was
// named.
std::string constraintName(const Failure& failure) {
    if (failure.constraint.empty()) {
        return {};
    }
    return failure.schema.empty()
               ? oracle::upperAscii(failure.constraint)
               : oracle::upperAscii(failure.schema) + "." + oracle::upperAscii(failure.constraint);
}

std::string field(const pg_result* result, int code) {
    const char* value = PQresultErrorField(result, code);
    // libpq gives null for a field it does not have; that becomes an empty string, so callers can
    // test empty().
    return value != nullptr ? value : "";
}

void hide(std::string& text, std::string_view secret) {
    if (secret.empty()) {
        return;
    }
    // Every occurrence is replaced: hiding pw in "pw, then pw" gives "***, then ***".
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at)) {
        text.replace(at, secret.size(), "***");
    }
}

// The name the server quotes in its message (relation "norva_pdv.x" does not exist), in upper
// case as Oracle shows it; else the whole message.
std::string quotedName(std::string_view message) {
    const size_t open = message.find('"');
    // With no closing quote the whole message is returned; relation "a.b" does not exist gives
    // A.B.
    const size_t close = open == std::string_view::npos ? open : message.find('"', open + 1);
    if (close == std::string_view::npos) {
        return std::string(message);
    }
    return oracle::upperAscii(message.substr(open + 1, close - open - 1));
}

std::string trimmed(std::string text) {
    // libpq's full messages end in a line feed, which is trimmed here along with any other
    // trailing whitespace.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::string oracleMessage(const Failure& failure) {
    // Text already in ORA- form passes through unchanged, so errors raised by the suite's own code
    // keep their exact wording.
    if (failure.message.starts_with("ORA-")) {
        return std::string(failure.message);
    }
    const std::string constraint = constraintName(failure);
    const std::string_view state = failure.sqlState;
    // A unique violation becomes ORA-00001 with the SCHEMA.NAME of the constraint, which is empty
    // when the server named none.
    if (state == "23505") {
        return "ORA-00001: unique constraint (" + constraint + ") violated";
    }
    if (state == "23503") {
        // The server's wording is the only sign of which side failed: a delete or an update of
        // the parent ("update or delete on table ...") leaves children behind.
        if (failure.message.starts_with("update or delete on")) {
            return "ORA-02292: integrity constraint (" + constraint +
                   ") violated - child record found";
        }
        return "ORA-02291: integrity constraint (" + constraint +
               ") violated - parent key not found";
    }
    if (state == "23502") {
        // A refused NULL uses the schema, table and column fields, each upper-cased and
        // double-quoted; a missing field leaves an empty pair of quotes.
        return "ORA-01400: cannot insert NULL into (\"" + oracle::upperAscii(failure.schema) +
               "\".\"" + oracle::upperAscii(failure.table) + "\".\"" +
               oracle::upperAscii(failure.column) + "\")";
    }
    if (state == "55P03") {
        return "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
    }
    if (state == "40P01") {
        return "ORA-00060: deadlock detected while waiting for resource";
    }
    // Both authentication states give the same logon-denied text.
    if (state == "28P01" || state == "28000") {
        return kLogonDenied;
    }
    if (state == "42P01") {
        // A missing relation counts as a missing sequence when the upper-cased statement contains
        // NAME.NEXTVAL or NAME.CURRVAL, so seq_x.nextval in the statement matches the quoted name
        // seq_x.
        const std::string name = quotedName(failure.message);
        const std::string statement = oracle::upperAscii(failure.statement);
        if (statement.find(name + ".NEXTVAL") != std::string::npos ||
            statement.find(name + ".CURRVAL") != std::string::npos) {
            return "ORA-02289: sequence does not exist";
        }
        return "ORA-00942: table or view does not exist (" + name + ")";
    }
    if (state == "42703") {
        // A qualified name comes unquoted: column fp.nada does not exist.
        constexpr std::string_view prefix = "column ";
        // The message column fp.nada does not exist has no quotes, so the name becomes FP.NADA; a
        // message with quotes uses the quoted name instead.
        const size_t end = failure.message.find(" does not exist");
        const bool bare = failure.message.find('"') == std::string_view::npos &&
                          failure.message.starts_with(prefix) && end != std::string_view::npos;
        const std::string name =
            bare ? oracle::upperAscii(failure.message.substr(prefix.size(), end - prefix.size()))
                 : quotedName(failure.message);
        return "ORA-00904: \"" + name + "\": invalid identifier";
    }
    if (state == "42601") {
        return "ORA-00900: invalid SQL statement (" + std::string(failure.message) + ")";
    }
    return std::string(failure.message);
}

oracle::Error resultError(pg_conn* conn, const pg_result* result, std::string_view statement) {
    const std::string state = field(result, PG_DIAG_SQLSTATE);
    std::string message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    // The primary field can be missing, for example when the connection was lost; the full message
    // of the result, or else of the connection, is used instead.
    if (message.empty()) {
        message = trimmed(result != nullptr ? PQresultErrorMessage(result) : "");
    }
    if (message.empty() && conn != nullptr) {
        message = trimmed(PQerrorMessage(conn));
    }
    const std::string schema = field(result, PG_DIAG_SCHEMA_NAME);
    const std::string constraint = field(result, PG_DIAG_CONSTRAINT_NAME);
    const std::string table = field(result, PG_DIAG_TABLE_NAME);
    const std::string column = field(result, PG_DIAG_COLUMN_NAME);
    return oracle::Error(
        oracleMessage({state, message, schema, constraint, table, column, statement}));
}

oracle::Error connectionError(pg_conn* conn, std::string_view uri, std::string_view password) {
    // A null conn means libpq could not allocate the connection at all.
    std::string reason = trimmed(conn != nullptr ? PQerrorMessage(conn) : "out of memory");
    // The server hides whether the role exists: both read as a failed password check.
    if (reason.find("password authentication failed") != std::string::npos ||
        (conn != nullptr && PQconnectionNeedsPassword(conn) != 0)) {
        // This returns the fixed text alone, with neither the URI nor the server's reason.
        return oracle::Error(kLogonDenied);
    }
    // The given password and every password embedded in the URI are replaced with *** before the
    // reason is quoted, and the URI itself is shown redacted.
    hide(reason, password);
    for (const std::string& secret : uriPasswords(uri)) {
        hide(reason, secret);
    }
    return oracle::Error("ORA-12154: TNS:could not resolve the connect identifier specified (" +
                         redactedUri(uri) + ": " + reason + ")");
}

}  // namespace server
