#include "arguments.h"
#include "commands.h"
#include "suite/suite.h"

namespace suitedb {

int userCommand(const std::vector<std::string>& args) {
    const Arguments arguments(args, {},
                              {"password", "company", "no-insert", "no-update", "no-delete"});
    if (arguments.positional().size() != 2) {
        throw UsageError("user needs a DIR and a NAME");
    }
    suite::UserChange change;
    change.password = arguments.value("password");
    change.company = arguments.number("company", 0, 999999999);
    change.noInsert = arguments.number("no-insert", 0, 1);
    change.noUpdate = arguments.number("no-update", 0, 1);
    change.noDelete = arguments.number("no-delete", 0, 1);
    suite::changeUser(arguments.positional()[0], arguments.positional()[1], change);
    return 0;
}

}  // namespace suitedb
