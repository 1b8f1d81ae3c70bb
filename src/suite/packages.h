#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace suite {

/// Program number of the payment-method maintenance; users' rights are recorded per program.
inline constexpr int kPaymentMethodProgram = 9065;

/// Registers the server packages' functions and procedures on a connection (each under its
/// upper-case three-part name, as the translator calls it), together with the functions the
/// schema's triggers call, and creates the session table temp.ORA_SESSION. Package state, like
/// Oracle's, belongs to the connection. Throws oracle::Error.
void registerPackages(sqlite3* db);

/// Sets the session's user and current company (what PKG_NORVA.GET_EMPRESA returns).
void setSession(sqlite3* db, const std::string& user, std::optional<double> company);

}  // namespace suite
