#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Creating suites and administering their users: for the tools (suitedb, the tests, the
// benchmarks), never in the plug-in.
namespace suite {

struct CreateOptions {
    std::string administratorPassword;  // initial password of kAdministrator
    bool demo = false;                  // an installation's worth of readable demo data
    int pdvs = 0;                       // volume: generated PDVs
    int coupons = 0;                    // volume: generated coupons, spread over the PDVs
    int methods = 0;                    // volume: generated payment methods
};

/// True when the options ask for demo data (the counts add to it).
bool hasDemoData(const CreateOptions& options);
/// The company the administrator of a demo suite starts in.
inline constexpr int kDemoCompany = 1;

/// Creates a suite in `dir` (created when missing; fails when a suite is already there) with its
/// reference data and administrator. Throws oracle::Error.
void create(const std::filesystem::path& dir, const CreateOptions& options);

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
