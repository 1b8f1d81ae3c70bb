#pragma once

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>
#include <string>

#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/oracle/connection.h"
#include "support/hook_recorder.h"
#include "support/suite_fixture.h"

namespace uitest {

/// A query over a table with cached updates, and its data source. Nothing is ever applied, so
/// the update statements are comments.
struct BoundQuery {
    data::UpdateSql update;
    data::Query query;
    data::DataSource source;
    explicit BoundQuery(const QStringList& sql);
};

/// A fresh suite in a temporary folder with the library's database "Data_Base" logging in to it
/// by itself, and a second session to put rows in.
class SuiteFixture : public ::testing::Test {
protected:
    void SetUp() override;

    void exec(const std::string& sql);
    /// A payment-method row with the named columns only.
    void insertMethod(int id, int code, const QString& description, int kind);

    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Empty};
    std::unique_ptr<data::Database> database_;
    std::unique_ptr<oracle::Connection> observer_;
};

/// The payment methods ordered by code.
QStringList methodsSql();

}  // namespace uitest
