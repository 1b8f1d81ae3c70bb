/*
 * Opens a suite directory as an oracle::Connection. connectionOptions names the main file, one
 * attached file per schema in schemaNames order, and the packageNames set. openFiles refuses a
 * directory without the main file unless it is creating a suite. open builds on openFiles: it
 * registers the packages, authenticates the user, then sets the session's user and company.
 */
#include "suite.h"

#include <system_error>

#include "authentication.h"
#include "packages.h"
#include "platform/oracle/error.h"
#include "suite_files.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

constexpr char kMainFile[] = "suite.db";

oracle::Connection::Options connectionOptions(const fs::path& dir, bool create) {
    oracle::Connection::Options options;
    // The main file is what marks a directory as a suite; requireSuite checks for this same path.
    options.mainFile = dir / kMainFile;
    for (const std::string& schema : schemaNames()) {
        options.schemas.push_back({schema, dir / (schema + ".db")});
    }
    options.packages = packageNames();
    options.create = create;
    return options;
}

// The error_code overload of fs::exists returns false instead of throwing, so an unreadable
// directory is reported as ORA-12154 like a missing suite.
void requireSuite(const fs::path& dir) {
    std::error_code error;
    if (!fs::exists(dir / kMainFile, error)) {
        throw oracle::Error(
            "ORA-12154: TNS:could not resolve the connect identifier specified (no suite "
            "database in " +
            dir.string() + ")");
    }
}

}  // namespace

const std::vector<std::string>& schemaNames() {
    // suiteFiles lists the schema files in this order, after the main file.
    static const std::vector<std::string> names{"NORVA", "NORVA_PDV", "NORVA_FIN", "NORVA_FIS"};
    return names;
}

const std::set<std::string>& packageNames() {
    static const std::set<std::string> names{"NORVA.PKG_NORVA", "NORVA.PKG_ERRO",
                                             "NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL"};
    return names;
}

std::vector<fs::path> suiteFiles(const fs::path& dir) {
    std::vector<fs::path> files{dir / kMainFile};
    for (const std::string& schema : schemaNames()) {
        files.push_back(dir / (schema + ".db"));
    }
    return files;
}

std::unique_ptr<oracle::Connection> openFiles(const fs::path& dir, bool create) {
    if (!create) {
        requireSuite(dir);
    }
    return oracle::Connection::open(connectionOptions(dir, create));
}

std::unique_ptr<oracle::Connection> open(const fs::path& dir, const std::string& user,
                                         const std::string& password, std::optional<int> company) {
    auto connection = openFiles(dir, false);
    sqlite3* db = connection->handle();
    registerPackages(db);
    const std::optional<double> startCompany = authenticate(db, user, password);
    // An explicit company always wins over the user's start company. For example, company 3 gives
    // 3.0 even when the user's row holds 1. A start company of NULL with no explicit company
    // leaves the session's company empty.
    setSession(db, userName(user), company ? std::optional<double>(*company) : startCompany);
    return connection;
}

}  // namespace suite
