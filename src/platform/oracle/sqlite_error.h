#pragma once

#include <string>
#include <string_view>

#include "error.h"

struct sqlite3;

namespace oracle {

/// The server's text for a SQLite failure where the suite relies on it (ORA-nnnnn: ...), with
/// SQLite's detail kept; a text that already reads "ORA-..." passes unchanged.
std::string oracleMessage(int code, std::string_view sqliteMessage);

/// The connection's last failure, `code` being the result that reported it.
Error sqliteError(sqlite3* db, int code);

}  // namespace oracle
