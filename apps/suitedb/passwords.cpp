/*
 * Tries suite::givenPassword on the option and --password-file, then the settings' administrator
 * password. The terminal prompt is used only when reading the settings throws.
 */
#include "passwords.h"

#include <stdexcept>

#include "arguments.h"
#include "suite/password_input.h"
#include "suite/settings.h"

namespace suitedb {

std::string administratorPassword(const Arguments& arguments, const std::string& option) {
    if (auto given =
            suite::givenPassword(arguments.value(option), arguments.value("password-file"))) {
        return *given;
    }
    try {
        return suite::Settings::load().value("administrator_password");
    } catch (const std::runtime_error&) {
        if (auto typed = suite::promptPassword("Password: ")) {
            return *typed;
        }
        // If nothing was typed, the settings' error goes on.
        throw;
    }
}

}  // namespace suitedb
