#pragma once

#include <string>
#include <string_view>

#include "administration.h"

struct sqlite3;

namespace suite {

/// Throws oracle::Error when a password to be set is empty or only blanks.
void requireUsablePassword(std::string_view password);

/// Creates the user when missing (a new user needs a password), then applies the changes.
void applyUserChange(sqlite3* db, const std::string& user, const UserChange& change);

}  // namespace suite
