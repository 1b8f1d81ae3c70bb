/*
 * Hooks suites into the data layer: the Database gets the suite's package names and login, which
 * reads its three parameters by name and opens a suite session.
 */
#include "login.h"

#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "suite.h"

namespace suite {

std::unique_ptr<oracle::Connection> login(const data::ParameterList& params) {
    return open(params.value(QStringLiteral("SERVER NAME")).toStdString(),
                params.value(QStringLiteral("USER NAME")).toStdString(),
                params.value(QStringLiteral("PASSWORD")).toStdString());
}

void prepareDatabase(data::Database& database) {
    database.setPackages(packageNames());
    database.setLogin(login);
}

}  // namespace suite
