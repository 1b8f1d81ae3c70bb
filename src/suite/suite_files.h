#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/oracle/connection.h"

namespace suite {

/// The files of the suite in `dir`: the main file, which marks a suite, first, then one per
/// schema.
std::vector<std::filesystem::path> suiteFiles(const std::filesystem::path& dir);

/// A connection on the suite's files before any login (no package functions, no session): where
/// a session starts, or administration. Without `create`, fails with ORA-12154 when `dir` holds
/// no suite.
std::unique_ptr<oracle::Connection> openFiles(const std::filesystem::path& dir, bool create);

}  // namespace suite
