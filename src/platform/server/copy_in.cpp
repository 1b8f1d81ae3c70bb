/*
 * Loads rows into one table through the server's COPY FROM STDIN protocol. The constructor sends
 * the COPY statement and requires the server to enter copy-in state. add encodes each row as a
 * tab-separated text line into a buffer that is sent once it reaches 65536 bytes. finish sends
 * what remains, ends the copy and collects the server's results. If the object is destroyed
 * without finish, the destructor ends the copy with an error message, so the server fails it.
 */
#include "copy_in.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>

#include "platform/oracle/error.h"
#include "server_error.h"
#include "session.h"
#include "values.h"

namespace server {
namespace {

// A row that brings the buffer to this size triggers a send, so one chunk can exceed it by at most
// one row.
constexpr size_t kFlushBytes = 1 << 16;

// COPY's text format: a backslash, tab, line feed and carriage return are escaped; NULL is \N.
void appendField(std::string& line, const std::optional<std::string>& value) {
    if (!value) {
        // \N is COPY's NULL marker; an empty string is written as nothing, so it stays distinct
        // from NULL.
        line += "\\N";
        return;
    }
    for (const char c : *value) {
        switch (c) {
            case '\\':
                line += "\\\\";
                break;
            case '\t':
                line += "\\t";
                break;
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            default:
                line += c;
        }
    }
}

}  // namespace

CopyIn::CopyIn(Session& session, std::string_view table, const std::vector<std::string>& columns)
    : session_(session) {
    std::string sql = "COPY " + std::string(table) + " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += (i > 0 ? ", " : "") + columns[i];
    }
    sql += ") FROM STDIN";
    PGresult* result = PQexec(session_.handle(), sql.c_str());
    // Only PGRES_COPY_IN means the server is now waiting for data; any other status becomes an
    // exception, and the result is freed first.
    const bool started = PQresultStatus(result) == PGRES_COPY_IN;
    if (!started) {
        const oracle::Error error = resultError(session_.handle(), result);
        PQclear(result);
        throw error;
    }
    PQclear(result);
}

CopyIn::~CopyIn() {
    if (open_) {
        // Ending with an error message makes the server fail the COPY instead of keeping the rows;
        // the remaining results are drained so the connection can take its next command.
        PQputCopyEnd(session_.handle(), "abandoned");
        while (PGresult* result = PQgetResult(session_.handle())) {
            PQclear(result);
        }
    }
}

void CopyIn::add(const std::vector<QVariant>& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) {
            // Fields are separated by tabs and rows end with a line feed. appendField escapes tabs
            // and line breaks inside values, so they cannot split a field or a row.
            buffer_ += '\t';
        }
        appendField(buffer_, parameterText(row[i]));
    }
    buffer_ += '\n';
    if (buffer_.size() >= kFlushBytes) {
        flush();
    }
}

void CopyIn::flush() {
    // An empty buffer is not sent; PQputCopyData reports success as 1, and any other return is
    // thrown as the connection's message.
    if (!buffer_.empty() &&
        PQputCopyData(session_.handle(), buffer_.data(), static_cast<int>(buffer_.size())) != 1) {
        throw oracle::Error(PQerrorMessage(session_.handle()));
    }
    buffer_.clear();
}

long long CopyIn::finish() {
    flush();
    // open_ is cleared before the end is sent, so the destructor does not try to end the copy a
    // second time if this throws.
    open_ = false;
    if (PQputCopyEnd(session_.handle(), nullptr) != 1) {
        throw oracle::Error(PQerrorMessage(session_.handle()));
    }
    long long rows = 0;
    std::unique_ptr<oracle::Error> failure;
    // Every result is drained, even after a failure, so the connection is left idle; only the
    // first failure is kept. A successful command tag such as COPY 1200 gives 1200 rows.
    while (PGresult* result = PQgetResult(session_.handle())) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK && !failure) {
            failure = std::make_unique<oracle::Error>(resultError(session_.handle(), result));
        } else {
            rows = std::atoll(PQcmdTuples(result));
        }
        PQclear(result);
    }
    if (failure) {
        throw *failure;
    }
    return rows;
}

}  // namespace server
