/*
 * Opens a server session for the folded user name with the suite's package names, then starts the
 * suite session through norva.inicia_sessao, passing the company or, without one, a null QVariant.
 */
#include "server_session.h"

#include "authentication.h"
#include "platform/server/session.h"
#include "suite.h"

namespace suite {

std::unique_ptr<server::Session> openServer(const std::string& uri, const std::string& user,
                                            const std::string& password,
                                            std::optional<int> company) {
    server::Session::Options options;
    options.uri = uri;
    options.user = userName(user);
    options.password = password;
    options.packages = packageNames();
    auto session = server::Session::open(options);
    session->executeNative("SELECT norva.inicia_sessao($1)",
                           {company ? QVariant(*company) : QVariant()});
    return session;
}

}  // namespace suite
