#pragma once

#include <QByteArray>
#include <string>
#include <string_view>

namespace suite {

/// PBKDF2 with HMAC-SHA256 (RFC 8018), `length` bytes of derived key. Suites created before
/// Argon2id stored these; they still verify.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length);

/// A stored form of the password: libsodium's Argon2id string
/// ("$argon2id$v=19$m=...,t=...,p=1$SALT$HASH") with a random salt. The password itself is
/// never stored. Throws std::runtime_error when the memory for the hash cannot be had.
std::string hashPassword(std::string_view password);

/// True when `password` matches the stored form, Argon2id or the earlier
/// "pbkdf2-sha256$ITERATIONS$SALT$HASH"; hashes are compared in constant time. A malformed
/// stored form matches nothing.
bool verifyPassword(std::string_view password, std::string_view stored);

/// True when the stored form is not Argon2id at today's parameters, so a login that verified
/// it should store a new hash.
bool needsRehash(std::string_view stored);

/// Spends the time of one verification, so that an unknown user takes as long to refuse as a
/// wrong password.
void spendVerificationTime(std::string_view password);

}  // namespace suite
