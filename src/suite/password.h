#pragma once

#include <QByteArray>
#include <string>
#include <string_view>

namespace suite {

/// PBKDF2 with HMAC-SHA256 (RFC 8018), `length` bytes of derived key.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length);

/// A stored form of the password: "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in
/// base64), with a random 16-byte salt. The password itself is never stored.
std::string hashPassword(std::string_view password);

/// True when `password` matches the stored form; the hashes are compared in constant time. A
/// malformed stored form matches nothing.
bool verifyPassword(std::string_view password, std::string_view stored);

/// Spends the time of one verification, so that an unknown user takes as long to refuse as a
/// wrong password.
void spendVerificationTime(std::string_view password);

}  // namespace suite
