#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/suite_fixture.h"

struct pg_conn;

namespace servertest {

using testsupport::Row;

/// A libpq connection; rows come back as text, NULL as empty text, as `suitedb sql` prints them.
class PgConnection final {
public:
    /// Fails the test when the connection cannot be made.
    explicit PgConnection(const std::string& uri);
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    /// Runs SQL (one or several statements) and returns the last one's rows; a failure fails
    /// the test.
    std::vector<Row> rows(const std::string& sql);
    /// The first column of the only row.
    std::string value(const std::string& sql);
    /// Runs SQL; returns the server's message, or empty text on success.
    std::string error(const std::string& sql);
    /// The SQLSTATE and constraint of the last failure `error` or `wait` saw.
    const std::string& lastState() const { return lastState_; }
    const std::string& lastConstraint() const { return lastConstraint_; }

    /// Runs one statement with its placeholders $1, $2 ... bound to `values` as a runner binds
    /// them: text of type unknown, NULL where there is no value; returns its rows with numbers
    /// printed as `suitedb sql` prints them. A failure fails the test.
    std::vector<Row> rows(const std::string& sql,
                          const std::vector<std::optional<std::string>>& values);

    /// Sends SQL without waiting for it (it may block on another session's lock).
    void send(const std::string& sql);
    /// Waits for what `send` sent; returns the server's message, or empty text on success.
    std::string wait();

    pg_conn* handle() const { return conn_; }

private:
    pg_conn* conn_ = nullptr;
    std::string lastState_;
    std::string lastConstraint_;
};

/// A fresh empty database on the test server (scripts/test-server), one per test. Skips the
/// test when no test server runs.
class ServerDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;

    /// The URI of the database as its owner, the server's superuser.
    const std::string& uri() const { return uri_; }
    /// The URI for another role with its password.
    std::string uriAs(const std::string& role, const std::string& password) const;
    /// A role name that no other test shares: roles belong to the whole server.
    std::string roleName(const std::string& base) const;

    /// The server's log file.
    std::string serverLog() const;

    std::unique_ptr<PgConnection> db;

private:
    std::string name_;
    std::string uri_;
};

/// A fresh database holding the server suite's schema, packages, reference data and roles.
class ServerSuiteTest : public ServerDatabaseTest {
protected:
    void SetUp() override;
};

}  // namespace servertest
