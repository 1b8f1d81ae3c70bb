/*
 * Runs the create command. It reads the demo flag, the counts of pdvs, coupons and methods, and
 * the administrator password. It then creates the suite on a server when DIR is a server URI, else
 * in that folder.
 */
#include <climits>

#include "arguments.h"
#include "commands.h"
#include "passwords.h"
#include "platform/server/uri.h"
#include "suite/administration/administration.h"
#include "suite/administration/server_administration.h"
#include "suite/suite.h"

namespace suitedb {

int createCommand(const std::vector<std::string>& args) {
    const Arguments arguments(args, {"demo"},
                              {"pdvs", "coupons", "methods", "admin-password", "password-file"});
    if (arguments.positional().size() != 1) {
        throw UsageError("create needs exactly one DIR");
    }
    suite::CreateOptions options;
    options.demo = arguments.flag("demo");
    // Counts left out default to 0, and a value out of range throws UsageError.
    options.pdvs = arguments.number("pdvs", 0, 1000000).value_or(0);
    options.coupons = arguments.number("coupons", 0, INT_MAX).value_or(0);
    options.methods = arguments.number("methods", 0, 1000000).value_or(0);
    // Coupons need at least one pdv to belong to.
    if (options.coupons > 0 && options.pdvs == 0) {
        throw UsageError("--coupons needs --pdvs");
    }
    options.administratorPassword = administratorPassword(arguments, "admin-password");
    const std::string& location = arguments.positional()[0];
    if (server::isServerUri(location)) {
        suite::createOnServer(location, options);
    } else {
        suite::create(location, options);
    }
    return 0;
}

}  // namespace suitedb
