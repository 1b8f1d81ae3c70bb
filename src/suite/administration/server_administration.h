#pragma once

#include <string>

#include "administration.h"

// Creating suites and administering their users on a PostgreSQL server; the database is named
// by a libpq URI, and the tools connect as the URI's user, one that may create roles.
namespace suite {

/// Creates a suite in the empty database `uri` names: the server's SQL files, the
/// administrator's role with its initial password, and the demo and volume data asked for.
/// A create that fails leaves the database as it was. Throws oracle::Error.
void createOnServer(const std::string& uri, const CreateOptions& options);

/// True when the server has a role of that name (folded to upper case).
bool userExistsOnServer(const std::string& uri, const std::string& name);

/// Creates the user's role when missing, then applies the changes given. The password reaches
/// the server only as a SCRAM verifier.
void changeUserOnServer(const std::string& uri, const std::string& name, const UserChange& change);

}  // namespace suite
