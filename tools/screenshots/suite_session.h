#pragma once

#include <QString>
#include <memory>

#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "suite/suite.h"

/// A session of our own on the suite as the administrator, behind the library's database
/// "Data_Base", for pictures written outside the loaded plug-in.
struct SuiteSession {
    SuiteSession(const QString& suite, const QString& password)
        : connection(
              suite::open(suite.toStdString(), suite::kAdministrator, password.toStdString())) {
        database.setPackages(suite::packageNames());
        database.setHandle(connection->handle());
    }

    std::unique_ptr<oracle::Connection> connection;
    data::Database database{QStringLiteral("Data_Base")};  // closed before the connection
};
