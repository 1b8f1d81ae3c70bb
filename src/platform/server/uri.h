#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

/// True when `location` names a server suite (a libpq connection URI, postgresql:// or
/// postgres://) rather than a folder.
bool isServerUri(std::string_view location);

/// The URI as it may be shown: a password in its user part or its query replaced by "***".
std::string redactedUri(std::string_view uri);

/// The passwords the URI holds, as written in it (percent-encoded), for hiding them in texts
/// that might repeat them.
std::vector<std::string> uriPasswords(std::string_view uri);

}  // namespace server
