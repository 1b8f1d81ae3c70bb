#pragma once

#include <memory>
#include <optional>
#include <string>

namespace server {
class Session;
}

namespace suite {

/// Opens a session on the server suite `uri` names as `user` (folded as Oracle folds names)
/// with its password, which the server checks ("ORA-01017: invalid username/password; logon
/// denied" when wrong), in `company`, else the user's start company. Throws oracle::Error.
std::unique_ptr<server::Session> openServer(const std::string& uri, const std::string& user,
                                            const std::string& password,
                                            std::optional<int> company = std::nullopt);

}  // namespace suite
