#pragma once

#include <memory>

namespace data {
class Database;
class ParameterList;
}  // namespace data

namespace oracle {
class Connection;
}

namespace suite {

/// Opens a session on the suite a connection's parameters name: SERVER NAME is its folder,
/// USER NAME and PASSWORD the user's. Throws oracle::Error.
std::unique_ptr<oracle::Connection> login(const data::ParameterList& params);

/// Makes `database` a connection to suites: its statements call the suite's packages, and it
/// logs in with `login` when nobody hands it a session.
void prepareDatabase(data::Database& database);

}  // namespace suite
