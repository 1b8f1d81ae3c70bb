#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/oracle/connection.h"

// A session on a suite: what the plug-in and every tool that logs in need. Creating suites and
// administering users are in suite/administration, for the tools only.
namespace suite {

/// The administrator every new suite has.
inline constexpr char kAdministrator[] = "NORVA$ADMIN";

/// The schemas of a suite; each is one SQLite file in the suite directory, attached under its
/// name.
const std::vector<std::string>& schemaNames();
/// The server packages the translator must know (SCHEMA.PACKAGE, upper case).
const std::set<std::string>& packageNames();

/// Opens a session: attaches the schema files, registers the functions and packages, checks the
/// password ("ORA-01017: invalid username/password; logon denied" when wrong) and sets the
/// session's user and company (the user's start company unless `company` is given).
std::unique_ptr<oracle::Connection> open(const std::filesystem::path& dir, const std::string& user,
                                         const std::string& password,
                                         std::optional<int> company = std::nullopt);

}  // namespace suite
