#include "suitedb_runner.h"

namespace suitedbtest {

Result Runner::run(const QStringList& arguments) const {
    return testsupport::runProgram(testsupport::programPath("SUITEDB", SUITEDB_PATH), arguments,
                                   {{QStringLiteral("SUITEDB_CONFIG"), settings_.path()}});
}

}  // namespace suitedbtest
