#pragma once

#include <QString>
#include <memory>

#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "suite/login.h"
#include "suite/suite.h"

/// A session of our own on the suite as the administrator, behind the library's database
/// "Data_Base", for pictures written outside the loaded plug-in.
struct SuiteSession {
    SuiteSession(const QString& suite, const QString& password)
        : connection(
              suite::open(suite.toStdString(), suite::kAdministrator, password.toStdString())) {
        suite::prepareDatabase(database);
        database.setHandle(connection->handle());
    }

    std::unique_ptr<oracle::Connection> connection;
    // Closed before the connection.
    data::Database database{QString::fromLatin1(data::kDataBase)};
};
