#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVariant>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/oracle/connection.h"

namespace data {
class Database;
}

namespace testsupport {

/// The administrator's password in every suite the tests create.
inline constexpr char kAdminPassword[] = "senha-dos-testes";

/// A fresh suite in a temporary directory of its own, removed with the object. Each kind of
/// suite is built once per test program and copied, so a test may change its suite freely.
class TempSuite final {
public:
    enum class Content { Demo, Empty };

    explicit TempSuite(Content content = Content::Demo);

    const std::filesystem::path& dir() const { return dir_; }

    /// Opens a session; by default the administrator in the user's start company.
    std::unique_ptr<oracle::Connection> connect(const std::string& user = "NORVA$ADMIN",
                                                const std::string& password = kAdminPassword,
                                                std::optional<int> company = std::nullopt) const;

private:
    QTemporaryDir temp_;
    std::filesystem::path dir_;
};

/// The library's connection "Data_Base", prepared as the plug-in prepares it, logging in by
/// itself to `suite` on first use.
std::unique_ptr<data::Database> libraryDatabase(const TempSuite& suite,
                                                const std::string& user = "NORVA$ADMIN",
                                                const std::string& password = kAdminPassword);

using Row = std::vector<std::string>;
using Params = std::vector<std::pair<std::string, QVariant>>;

/// Runs an Oracle statement and returns its rows, each value as `suitedb sql` prints it.
std::vector<Row> queryRows(oracle::Connection& connection, std::string_view sql,
                           const Params& params = {});

/// The first column of the only row; fails the test when there is not exactly one row.
std::string queryValue(oracle::Connection& connection, std::string_view sql,
                       const Params& params = {});

/// Runs an Oracle statement or block; returns the database's message, or empty text on success.
std::string executeError(oracle::Connection& connection, std::string_view sql,
                         const Params& params = {});

/// A test on a fresh demo suite with a session of the administrator in company 1.
class DemoSuiteTest : public ::testing::Test {
protected:
    TempSuite suite{TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> db = suite.connect();
};

}  // namespace testsupport
