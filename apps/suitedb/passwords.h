#pragma once

#include <string>

namespace suitedb {

class Arguments;

/// The password for a login or a new suite's administrator: from the option `option`,
/// --password-file or FORMASPDV_PASSWORD, else the settings' administrator password, else asked
/// on the terminal. Throws std::runtime_error when there is none.
std::string administratorPassword(const Arguments& arguments, const std::string& option);

}  // namespace suitedb
