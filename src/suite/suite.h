#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/oracle/connection.h"

namespace suite {

/// The administrator every new suite has.
inline constexpr char kAdministrator[] = "NORVA$ADMIN";

/// The schemas of a suite; each is one SQLite file in the suite directory, attached under its
/// name.
const std::vector<std::string>& schemaNames();
/// The server packages the translator must know (SCHEMA.PACKAGE, upper case).
const std::set<std::string>& packageNames();

struct CreateOptions {
    std::string administratorPassword;  // initial password of kAdministrator
    bool demo = false;                  // an installation's worth of readable demo data
    int pdvs = 0;                       // volume: generated PDVs
    int coupons = 0;                    // volume: generated coupons, spread over the PDVs
    int methods = 0;                    // volume: generated payment methods
};

/// Creates a suite in `dir` (created when missing; fails when a suite is already there) with its
/// reference data and administrator. Throws oracle::Error.
void create(const std::filesystem::path& dir, const CreateOptions& options);

/// Opens a session: attaches the schema files, registers the functions and packages, checks the
/// password ("ORA-01017: invalid username/password; logon denied" when wrong) and sets the
/// session's user and company (the user's start company unless `company` is given).
std::unique_ptr<oracle::Connection> open(const std::filesystem::path& dir, const std::string& user,
                                         const std::string& password,
                                         std::optional<int> company = std::nullopt);

struct UserChange {
    std::optional<std::string> password{};
    std::optional<int> company{};
    std::optional<int> noInsert{};  // rights in the payment-method program; 1 denies
    std::optional<int> noUpdate{};
    std::optional<int> noDelete{};
};

/// True when the suite in `dir` has a user of that name (folded to upper case).
bool userExists(const std::filesystem::path& dir, const std::string& name);

/// Creates the user when missing, then applies the changes given.
void changeUser(const std::filesystem::path& dir, const std::string& name,
                const UserChange& change);

}  // namespace suite
