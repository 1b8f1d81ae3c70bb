#pragma once

#include <string>
#include <vector>

namespace suitedb {

// Each command takes the arguments after its name and returns the exit code (0 done, 1 failed).
// A command line it cannot read throws UsageError; a failure throws oracle::Error or
// std::runtime_error.
int createCommand(const std::vector<std::string>& args);
int sqlCommand(const std::vector<std::string>& args);
int translateCommand(const std::vector<std::string>& args);
int userCommand(const std::vector<std::string>& args);

}  // namespace suitedb
