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

/// For a failed read or write, the system's reason in parentheses, with the file when known
/// (" (File too large: /x/NORVA_PDV.db)"), since SQLite's "disk I/O error" alone does not say
/// what to mend; else empty.
std::string systemCause(sqlite3* db, int code);

}  // namespace oracle
