#pragma once

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "support/hook_recorder.h"
#include "support/suite_fixture.h"
#include "test_screens.h"

namespace fwtest {

/// A fresh empty suite with a few collection species, the library's database "Data_Base"
/// logged in as the administrator (whose rights are NULL, so all granted) or as a user with
/// rights, and the list screen of the tests with its detail screen.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Logs the library in again as a user with these rights (1 denies).
    void loginWithRights(int noInsert, int noUpdate, int noDelete);
    /// Creates and shows the list screen.
    TF_EspecieLista& showList();

    void exec(const std::string& sql);
    /// "ID:DESCRICAO" of every species in the database, by code.
    QStringList rows();

    QTemporaryDir dir_;  // for the files a test writes
    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Empty};
    std::unique_ptr<data::Database> database_;
    std::unique_ptr<oracle::Connection> observer_;
    std::unique_ptr<TF_EspecieLista> list_;
    uitest::HookRecorder hooks_;  // what reached the application's exception handler

private:
    void login(const std::string& user, const std::string& password);
};

}  // namespace fwtest
