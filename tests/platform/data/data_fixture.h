#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/oracle/connection.h"
#include "support/suite_fixture.h"

namespace datatest {

/// A fresh empty suite in a temporary folder, the library's database "Data_Base" logging in to
/// it by itself, and a second session of the suite's own to look at what was written.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override;

    /// Runs an Oracle statement on the observer session and returns the first column of every
    /// row as text ("" for NULL).
    std::vector<QString> column(const std::string& sql);
    void exec(const std::string& sql);
    /// A payment-method row with the named columns only.
    void insertMethod(int id, int code, const QString& description, int kind);

    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Empty};
    std::unique_ptr<data::Database> database_;
    std::unique_ptr<oracle::Connection> observer_;
};

/// The main dataset of the payment-method list with its update statements.
struct MainTable {
    data::UpdateSql update;
    data::Query query;
    MainTable();
};

}  // namespace datatest
