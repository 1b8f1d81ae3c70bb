#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace suite {

/// Oracle folds unquoted user names to upper case; so do we.
std::string userName(std::string_view name);

/// Checks the user's password; returns the company the user's sessions start in. Throws
/// oracle::Error "ORA-01017: invalid username/password; logon denied" for an unknown user or a
/// wrong password alike.
std::optional<double> authenticate(sqlite3* db, const std::string& user,
                                   const std::string& password);

}  // namespace suite
