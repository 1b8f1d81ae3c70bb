#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "suite.h"

struct sqlite3;

namespace suite {

/// Oracle folds unquoted user names to upper case; so do we.
std::string userName(std::string_view name);

/// Checks the user's password; returns the company the user's sessions start in. Throws
/// oracle::Error "ORA-01017: invalid username/password; logon denied" for an unknown user or a
/// wrong password alike.
std::optional<double> authenticate(sqlite3* db, const std::string& user,
                                   const std::string& password);

/// Throws oracle::Error when a password to be set is empty or only blanks.
void requireUsablePassword(std::string_view password);

/// Creates the user when missing (a new user needs a password), then applies the changes.
void applyUserChange(sqlite3* db, const std::string& user, const UserChange& change);

}  // namespace suite
