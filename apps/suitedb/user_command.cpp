/*
 * Implements the user subcommand, which creates or changes user NAME in the suite at DIR. DIR is
 * either a local directory or a server URI. The UserChange takes company (0 to 999999999), the
 * no-insert, no-update and no-delete flags (0 or 1), and a password from --password or
 * --password-file. Without one, a user not yet present gets a password from givenPassword with no
 * options or, failing that, from a prompt. DIR's kind then picks the local or the server call.
 */
#include "arguments.h"
#include "commands.h"
#include "platform/server/uri.h"
#include "suite/administration/administration.h"
#include "suite/administration/server_administration.h"
#include "suite/password_input.h"
#include "suite/suite.h"

namespace suitedb {

int userCommand(const std::vector<std::string>& args) {
    const Arguments arguments(
        args, {}, {"password", "password-file", "company", "no-insert", "no-update", "no-delete"});
    if (arguments.positional().size() != 2) {
        throw UsageError("user needs a DIR and a NAME");
    }
    suite::UserChange change;
    change.company = arguments.number("company", 0, 999999999);
    change.noInsert = arguments.number("no-insert", 0, 1);
    change.noUpdate = arguments.number("no-update", 0, 1);
    change.noDelete = arguments.number("no-delete", 0, 1);
    const std::string& dir = arguments.positional()[0];
    const std::string& name = arguments.positional()[1];
    // FORMASPDV_PASSWORD is most often the password a shell logs in with: it sets a password
    // only for a user that has none yet, never replacing an existing user's.
    change.password =
        suite::givenPassword(arguments.value("password"), arguments.value("password-file"), false);
    // The same test picks both the existence check below and the change call at the end, so both
    // reach the same suite.
    const bool onServer = server::isServerUri(dir);
    if (!change.password &&
        !(onServer ? suite::userExistsOnServer(dir, name) : suite::userExists(dir, name))) {
        // Reached only for a missing user with no option password, so a password from here never
        // replaces an existing one.
        change.password = suite::givenPassword(std::nullopt, std::nullopt);
        if (!change.password) {
            change.password = suite::promptPassword("Password of the new user " + name + ": ");
        }
    }
    if (onServer) {
        suite::changeUserOnServer(dir, name, change);
    } else {
        suite::changeUser(dir, name, change);
    }
    return 0;
}

}  // namespace suitedb
