#pragma once

#include <string>
#include <string_view>

#include "platform/oracle/error.h"

struct pg_conn;
struct pg_result;

namespace server {

/// What the server said of a failure, as libpq's fields give it.
struct Failure {
    std::string_view sqlState;     // five characters, e.g. 23505
    std::string_view message;      // the primary message
    std::string_view schema;       // of the constraint's table, when the server names one
    std::string_view constraint;   // when the server names one
    std::string_view table{};      // of a NULL refused
    std::string_view column{};     // of a NULL refused
    std::string_view statement{};  // the Oracle text that failed, when known
};

/// The Oracle text the suite relies on for a server failure: ORA-00001 with the constraint as
/// SCHEMA.NAME, ORA-02291/02292 for a missing parent or a remaining child, ORA-00054 for a lock
/// wait, ORA-00060 for a deadlock, ORA-01400 with "SCHEMA"."TABLE"."COLUMN" for a NULL,
/// ORA-00942, ORA-02289 (a missing sequence the statement takes NEXTVAL of), ORA-00904 and
/// ORA-00900 for what the statement names wrong; a text that already reads "ORA-..." (raised by
/// the suite's own code) and any other failure pass as the server gave them.
std::string oracleMessage(const Failure& failure);

/// The failure a result reports, in the Oracle text; `conn` tells a lost connection.
oracle::Error resultError(pg_conn* conn, const pg_result* result, std::string_view statement = {});

/// A connection that did not open: ORA-01017 when the server refused the login, else the
/// server's reason with the (redacted) URI. Every occurrence of `password` is hidden too.
oracle::Error connectionError(pg_conn* conn, std::string_view uri, std::string_view password);

}  // namespace server
