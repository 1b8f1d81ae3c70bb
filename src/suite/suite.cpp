#include "suite.h"

#include <system_error>

#include "demo_data.h"
#include "native_statement.h"
#include "packages.h"
#include "platform/oracle/error.h"
#include "schema.h"
#include "users.h"
#include "volume_data.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

constexpr char kMainFile[] = "suite.db";
constexpr int kDemoStartCompany = 1;

std::vector<fs::path> suiteFiles(const fs::path& dir) {
    std::vector<fs::path> files{dir / kMainFile};
    for (const std::string& schema : schemaNames()) {
        files.push_back(dir / (schema + ".db"));
    }
    return files;
}

oracle::Connection::Options connectionOptions(const fs::path& dir, bool create) {
    oracle::Connection::Options options;
    options.mainFile = dir / kMainFile;
    for (const std::string& schema : schemaNames()) {
        options.schemas.push_back({schema, dir / (schema + ".db")});
    }
    options.packages = packageNames();
    options.create = create;
    return options;
}

void requireSuite(const fs::path& dir) {
    std::error_code error;
    if (!fs::exists(dir / kMainFile, error)) {
        throw oracle::Error(
            "ORA-12154: TNS:could not resolve the connect identifier specified (no suite "
            "database in " +
            dir.string() + ")");
    }
}

void fill(oracle::Connection& connection, const CreateOptions& options) {
    sqlite3* db = connection.handle();
    const bool demo =
        options.demo || options.pdvs > 0 || options.coupons > 0 || options.methods > 0;
    // Enough cache to build the coupon indexes of a volume suite in memory.
    executeNative(db, "PRAGMA NORVA_PDV.cache_size = -131072");
    connection.begin();
    createSchema(db);
    insertReferenceData(db);
    UserChange administrator;
    administrator.password = options.administratorPassword;
    if (demo) {
        administrator.company = kDemoStartCompany;
    }
    applyUserChange(db, kAdministrator, administrator);
    if (demo) {
        insertDemoData(db);
        insertVolumeData(db, options);
    }
    createIndexes(db);
    // The sequence starts above every identifier in use.
    executeNative(db,
                  "UPDATE NORVA_PDV.SYS_SEQUENCE SET LAST_VALUE ="
                  " (SELECT IFNULL(MAX(ID_FORMA_PAGAMENTO), 0) FROM NORVA_PDV.FORMA_PAGAMENTO)"
                  " WHERE NAME = 'SQ_FORMA_PAGAMENTO'");
    connection.commit();
}

}  // namespace

const std::vector<std::string>& schemaNames() {
    static const std::vector<std::string> names{"NORVA", "NORVA_PDV", "NORVA_FIN", "NORVA_FIS"};
    return names;
}

const std::set<std::string>& packageNames() {
    static const std::set<std::string> names{"NORVA.PKG_NORVA", "NORVA.PKG_ERRO",
                                             "NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL"};
    return names;
}

void create(const fs::path& dir, const CreateOptions& options) {
    if (options.administratorPassword.empty()) {
        throw oracle::Error("the administrator needs a password");
    }
    std::error_code error;
    for (const fs::path& file : suiteFiles(dir)) {
        if (fs::exists(file, error)) {
            throw oracle::Error("a suite database already exists in " + dir.string());
        }
    }
    fs::create_directories(dir, error);
    if (error) {
        throw oracle::Error("cannot create " + dir.string() + ": " + error.message());
    }
    try {
        const auto connection = oracle::Connection::open(connectionOptions(dir, true));
        registerPackages(connection->handle());
        fill(*connection, options);
    } catch (...) {
        // A half-built suite would block the next attempt.
        for (const fs::path& file : suiteFiles(dir)) {
            fs::remove(file, error);
            fs::remove(fs::path(file.string() + "-journal"), error);
        }
        throw;
    }
}

std::unique_ptr<oracle::Connection> open(const fs::path& dir, const std::string& user,
                                         const std::string& password, std::optional<int> company) {
    requireSuite(dir);
    auto connection = oracle::Connection::open(connectionOptions(dir, false));
    sqlite3* db = connection->handle();
    registerPackages(db);
    const std::optional<double> startCompany = authenticate(db, user, password);
    setSession(db, userName(user), company ? std::optional<double>(*company) : startCompany);
    return connection;
}

void changeUser(const fs::path& dir, const std::string& name, const UserChange& change) {
    requireSuite(dir);
    const auto connection = oracle::Connection::open(connectionOptions(dir, false));
    connection->begin();
    applyUserChange(connection->handle(), name, change);
    connection->commit();
}

}  // namespace suite
