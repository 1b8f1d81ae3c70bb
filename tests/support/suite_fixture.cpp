/*
 * Sets up throwaway suites for tests. The first request for each content kind builds a template
 * suite under a temporary directory that lasts as long as the program. Each TempSuite then copies
 * that template recursively into its own temporary directory, so a test can change its copy
 * freely. Helpers open sessions on that copy and build the library database that points at its
 * directory. Other helpers run statements with named parameters bound in list order and return the
 * rows as text, a single value, or the database's error message.
 */
#include "suite_fixture.h"

#include "platform/data/database.h"
#include "platform/oracle/error.h"
#include "platform/oracle/statement.h"
#include "suite/administration/administration.h"
#include "suite/login.h"
#include "suite/suite.h"
#include "suite/value_text.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// The function-local static keeps the root alive across all tests, so a template built here stays
// available for every later copy; a name of "demo" gives the directory root/demo.
fs::path createTemplate(const char* name, bool demo) {
    // Kept until the test program ends.
    static QTemporaryDir root;
    const fs::path dir = fs::path(root.path().toStdString()) / name;
    suite::CreateOptions options;
    options.administratorPassword = kAdminPassword;
    options.demo = demo;
    suite::create(dir, options);
    return dir;
}

// Each kind is built on first use only.
const fs::path& templateSuite(TempSuite::Content content) {
    // Any content other than Demo falls through to the empty template. Each static is built on the
    // first call for its kind and reused afterwards.
    if (content == TempSuite::Content::Demo) {
        static const fs::path demo = createTemplate("demo", true);
        return demo;
    }
    static const fs::path empty = createTemplate("empty", false);
    return empty;
}

void bindAll(oracle::Statement& statement, const Params& params) {
    for (const auto& [name, value] : params) {
        statement.bind(name, value);
    }
}

}  // namespace

// The dir_ initializer reads temp_, which works only because temp_ is declared before dir_ in the
// class and is therefore constructed first.
TempSuite::TempSuite(Content content) : dir_(fs::path(temp_.path().toStdString()) / "suite") {
    fs::copy(templateSuite(content), dir_, fs::copy_options::recursive);
}

std::unique_ptr<oracle::Connection> TempSuite::connect(const std::string& user,
                                                       const std::string& password,
                                                       std::optional<int> company) const {
    return suite::open(dir_, user, password, company);
}

std::unique_ptr<data::Database> libraryDatabase(const TempSuite& suite, const std::string& user,
                                                const std::string& password) {
    auto database = std::make_unique<data::Database>(QString::fromLatin1(data::kDataBase));
    suite::prepareDatabase(*database);
    database->params().setValue(QStringLiteral("SERVER NAME"),
                                QString::fromStdString(suite.dir().string()));
    database->params().setValue(QStringLiteral("USER NAME"), QString::fromStdString(user));
    database->params().setValue(QStringLiteral("PASSWORD"), QString::fromStdString(password));
    return database;
}

std::vector<Row> queryRows(oracle::Connection& connection, std::string_view sql,
                           const Params& params) {
    oracle::Statement statement(connection, sql);
    bindAll(statement, params);
    std::vector<Row> rows;
    // Each successful step yields one row. Every column is turned into text by valueText, so NULLs
    // and numbers come back in the same form as other values.
    while (statement.step()) {
        Row row;
        for (int i = 0; i < statement.columnCount(); ++i) {
            row.push_back(suite::valueText(statement.value(i)));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string queryValue(oracle::Connection& connection, std::string_view sql, const Params& params) {
    const std::vector<Row> rows = queryRows(connection, sql, params);
    // A wrong row count is recorded as a test failure but the test keeps running; with zero rows,
    // or a row with no columns, the result is an empty string.
    EXPECT_EQ(rows.size(), 1u) << sql;
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

std::string executeError(oracle::Connection& connection, std::string_view sql,
                         const Params& params) {
    try {
        oracle::Statement statement(connection, sql);
        bindAll(statement, params);
        // Stepping through every row lets errors raised during execution, not just at prepare
        // time, reach the catch. Only oracle::Error is caught; any other exception goes to the
        // caller.
        while (statement.step()) {
        }
    } catch (const oracle::Error& e) {
        return e.what();
    }
    return {};
}

}  // namespace testsupport
