/*
 * Runs the suitedb program for the tests, adding SUITEDB_CONFIG to the given environment so that
 * every run of this Runner reads its own settings file.
 */
#include "suitedb_runner.h"

namespace suitedbtest {

Result Runner::run(const QStringList& arguments,
                   std::vector<std::pair<QString, QString>> environment,
                   const std::function<void()>& inChild) const {
    environment.emplace_back(QStringLiteral("SUITEDB_CONFIG"), settings_.path());
    return testsupport::runProgram(testsupport::programPath("SUITEDB", SUITEDB_PATH), arguments,
                                   environment, inChild);
}

}  // namespace suitedbtest
