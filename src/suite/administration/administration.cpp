#include "administration.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include "demo_data.h"
#include "platform/oracle/error.h"
#include "platform/oracle/native_sql.h"
#include "platform/oracle/nativestatement.h"
#include "schema.h"
#include "suite/authentication.h"
#include "suite/packages.h"
#include "suite/suite.h"
#include "suite/suite_files.h"
#include "table_rows.h"
#include "users.h"
#include "volume_data.h"

namespace suite {
namespace {

namespace fs = std::filesystem;

fs::path withoutTrailingSlash(const fs::path& path) {
    return path.has_filename() ? path : path.parent_path();
}

// A new folder that only its owner may enter, on the same file system as `target`: inside it
// when it is a folder already, else beside it.
fs::path makePrivateDirectory(const fs::path& target) {
    std::error_code error;
    const fs::path parent = fs::is_directory(target, error) ? target : target.parent_path();
    std::string pattern =
        (parent / ("." + target.filename().string() + ".creating-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw oracle::Error("cannot create " + target.string() + ": " +
                            std::generic_category().message(errno));
    }
    return pattern;
}

// Puts the built suite at `target`: renames the folder, or, into a folder that is there
// already, links each file in (never over an existing one), the main file last, since it marks
// a suite.
void moveIntoPlace(const fs::path& building, const fs::path& target) {
    if (building.parent_path() != target) {
        if (::rename(building.c_str(), target.c_str()) != 0) {
            throw oracle::Error("cannot create " + target.string() + ": " +
                                std::generic_category().message(errno));
        }
        return;
    }
    std::error_code error;
    std::vector<fs::path> files = suiteFiles(building);
    std::rotate(files.begin(), files.begin() + 1, files.end());
    std::vector<fs::path> placed;
    for (const fs::path& file : files) {
        const fs::path to = target / file.filename();
        if (::link(file.c_str(), to.c_str()) != 0) {
            const int failure = errno;
            for (const fs::path& done : placed) {
                fs::remove(done, error);
            }
            if (failure == EEXIST) {
                throw oracle::Error("a suite database already exists in " + target.string());
            }
            throw oracle::Error("cannot create " + to.string() + ": " +
                                std::generic_category().message(failure));
        }
        placed.push_back(to);
    }
    fs::remove_all(building, error);
}

void fill(oracle::Connection& connection, const CreateOptions& options) {
    sqlite3* db = connection.handle();
    const bool demo = hasDemoData(options);
    // Enough cache to build the coupon indexes of a volume suite in memory.
    oracle::executeNative(db, "PRAGMA NORVA_PDV.cache_size = -131072");
    connection.begin();
    createSchema(db);
    insertReferenceData(db);
    UserChange administrator;
    administrator.password = options.administratorPassword;
    if (demo) {
        administrator.company = kDemoCompany;
    }
    applyUserChange(db, kAdministrator, administrator);
    if (demo) {
        const auto rows = embeddedRows(db);
        insertDemoData(*rows);
        insertVolumeData(*rows, options);
    }
    createIndexes(db);
    // The sequence starts above every identifier in use.
    oracle::executeNative(
        db,
        "UPDATE NORVA_PDV.SYS_SEQUENCE SET LAST_VALUE ="
        " (SELECT IFNULL(MAX(ID_FORMA_PAGAMENTO), 0) FROM NORVA_PDV.FORMA_PAGAMENTO)"
        " WHERE NAME = 'SQ_FORMA_PAGAMENTO'");
    connection.commit();
}

}  // namespace

bool hasDemoData(const CreateOptions& options) {
    return options.demo || options.pdvs > 0 || options.coupons > 0 || options.methods > 0;
}

void create(const fs::path& dir, const CreateOptions& options) {
    requireUsablePassword(options.administratorPassword);
    std::error_code error;
    for (const fs::path& file : suiteFiles(dir)) {
        if (fs::exists(file, error)) {
            throw oracle::Error("a suite database already exists in " + dir.string());
        }
    }
    const fs::path target = withoutTrailingSlash(fs::absolute(dir));
    fs::create_directories(target.parent_path(), error);
    if (error) {
        throw oracle::Error("cannot create " + dir.string() + ": " + error.message());
    }
    // Built apart and moved in whole: a create that is killed half-way leaves nothing that
    // would block the next one.
    const fs::path building = makePrivateDirectory(target);
    try {
        {
            const auto connection = openFiles(building, true);
            registerPackages(connection->handle());
            fill(*connection, options);
        }
        for (const fs::path& file : suiteFiles(building)) {
            // The files hold password hashes: the owner's only.
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        }
        moveIntoPlace(building, target);
    } catch (...) {
        fs::remove_all(building, error);
        throw;
    }
}

bool userExists(const fs::path& dir, const std::string& name) {
    const auto connection = openFiles(dir, false);
    oracle::NativeStatement query(connection->handle(),
                                  "SELECT 1 FROM NORVA.USUARIO WHERE NOME_USUARIO = ?");
    query.bind(1, userName(name));
    return query.step();
}

void changeUser(const fs::path& dir, const std::string& name, const UserChange& change) {
    const auto connection = openFiles(dir, false);
    connection->begin();
    applyUserChange(connection->handle(), name, change);
    connection->commit();
}

}  // namespace suite
