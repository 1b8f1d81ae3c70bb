#pragma once

#include <optional>
#include <string>

namespace suite {

/// The environment variable every tool takes a password from.
inline constexpr char kPasswordVariable[] = "FORMASPDV_PASSWORD";

/// The password a command line gives, the first found of: the value of a password option
/// (`option`), the first line of the file `--password-file` names (`file`), the environment
/// variable FORMASPDV_PASSWORD when `environment` is true. None when none gives one. Throws
/// std::runtime_error for a file that cannot be read and for an empty or blank password.
std::optional<std::string> givenPassword(const std::optional<std::string>& option,
                                         const std::optional<std::string>& file,
                                         bool environment = true);

/// Asks for a password on the terminal, without echo, when standard input is one; none when it
/// is not. Throws std::runtime_error when the answer is empty or blank.
std::optional<std::string> promptPassword(const std::string& prompt);

}  // namespace suite
