#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/oracle/connection.h"
#include "support/suite_fixture.h"

namespace plugintest {

/// The plug-in loaded in this process (its load step run by hand), a demo suite, and a host
/// session on it whose handle DBSync can adopt.
class PluginFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Calls DBSync with these "NAME=VALUE" lines (and the session's handle unless null).
    void dbSync(const QStringList& lines, bool withHandle = true);
    /// The lines a host passes for the demo suite, plus `extra`.
    QStringList hostLines(const QStringList& extra = {}) const;
    QStringList connectionParameters() const;

    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> host_;
};

}  // namespace plugintest
