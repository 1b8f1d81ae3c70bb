/*
 * Implements the translate subcommand. It takes exactly one positional STATEMENT and an optional
 * --server of sqlite or postgresql, defaulting to sqlite. It builds an oracle::Translator over the
 * suite's package names for that target and prints each statement of the translation on its own
 * line.
 */
#include <iostream>

#include "arguments.h"
#include "commands.h"
#include "platform/oracle/translator.h"
#include "suite/suite.h"

namespace suitedb {

int translateCommand(const std::vector<std::string>& args) {
    const Arguments arguments(args, {}, {"server"});
    if (arguments.positional().size() != 1) {
        throw UsageError("translate needs exactly one STATEMENT");
    }
    const std::string server = arguments.value("server").value_or("sqlite");
    if (server != "sqlite" && server != "postgresql") {
        throw UsageError("--server is sqlite or postgresql, not \"" + server + "\"");
    }
    // The target follows the checked server string: postgresql selects Postgresql, and sqlite
    // selects Sqlite.
    const oracle::Translator translator(suite::packageNames(), server == "postgresql"
                                                                   ? oracle::Target::Postgresql
                                                                   : oracle::Target::Sqlite);
    const oracle::Translation translation = translator.translateUncached(arguments.positional()[0]);
    for (const std::string& statement : translation.statements) {
        std::cout << statement << '\n';
    }
    return 0;
}

}  // namespace suitedb
