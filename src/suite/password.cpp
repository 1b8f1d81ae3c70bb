/*
 * Stores and checks user passwords. New hashes are libsodium Argon2id strings at the interactive
 * limits, while PBKDF2-SHA256 strings still verify and always count as needing a rehash.
 * verifyPassword picks the scheme by the Argon2id prefix, and spendVerificationTime runs one hash
 * at the same limits.
 */
#include "password.h"

#include <sodium.h>

#include <QList>
#include <QMessageAuthenticationCode>
#include <stdexcept>

namespace suite {
namespace {

// libsodium's interactive level: 64 MiB and two passes, about 0.1 s of one core here.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
constexpr int kAlgorithm = crypto_pwhash_ALG_ARGON2ID13;

constexpr char kPbkdf2Scheme[] = "pbkdf2-sha256";

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// sodium_init may be called repeatedly; only a negative return means libsodium cannot start.
void requireSodium() {
    if (sodium_init() < 0) {
        throw std::runtime_error("the cryptography library libsodium cannot start");
    }
}

bool isArgon2id(std::string_view stored) {
    return stored.starts_with(crypto_pwhash_argon2id_STRPREFIX);
}

// Splits on '$' into scheme, iteration count, and base64 salt and hash. The key is derived to the
// stored hash's length, so a stored hash of any length can verify.
bool verifyPbkdf2(std::string_view password, std::string_view stored) {
    const QList<QByteArray> parts = bytes(stored).split('$');
    if (parts.size() != 4 || parts[0] != kPbkdf2Scheme) {
        return false;
    }
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    const QByteArray salt = QByteArray::fromBase64(parts[2]);
    const QByteArray expected = QByteArray::fromBase64(parts[3]);
    if (!ok || iterations < 1 || salt.isEmpty() || expected.isEmpty()) {
        return false;
    }
    const QByteArray actual =
        pbkdf2Sha256(bytes(password), salt, iterations, static_cast<int>(expected.size()));
    return actual.size() == expected.size() &&
           sodium_memcmp(actual.constData(), expected.constData(),
                         static_cast<size_t>(expected.size())) == 0;
}

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray key;
    // Each block is U1 xor U2 ... xor Uc. U1 is the HMAC of the salt followed by the block number
    // as four big-endian bytes, and each later U is the HMAC of the previous one. Example: length
    // 40 needs two 32-byte blocks, 64 bytes cut to 40; a length of 0 or less derives nothing.
    for (quint32 block = 1; key.size() < length; ++block) {
        QByteArray index(4, '\0');
        index[0] = static_cast<char>(block >> 24);
        index[1] = static_cast<char>(block >> 16);
        index[2] = static_cast<char>(block >> 8);
        index[3] = static_cast<char>(block);
        // reset clears the data but keeps the password as the HMAC key.
        mac.reset();
        mac.addData(salt);
        mac.addData(index);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            char* out = t.data();
            const char* in = u.constData();
            for (qsizetype j = 0; j < t.size(); ++j) {
                out[j] = static_cast<char>(out[j] ^ in[j]);
            }
        }
        key += t;
    }
    return key.left(length);
}

std::string hashPassword(std::string_view password) {
    requireSodium();
    // libsodium writes a NUL-terminated string here; the return copies it up to the NUL.
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(stored, password.data(), password.size(), kOpsLimit, kMemLimit,
                              kAlgorithm) != 0) {
        throw std::runtime_error("not enough memory to hash the password");
    }
    return stored;
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    if (!isArgon2id(stored)) {
        return verifyPbkdf2(password, stored);
    }
    requireSodium();
    // The copy gives libsodium the NUL-terminated string that a string_view does not promise.
    const std::string terminated(stored);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

bool needsRehash(std::string_view stored) {
    // Every non-Argon2id form, PBKDF2 included, is replaced after a verified login.
    if (!isArgon2id(stored)) {
        return true;
    }
    requireSodium();
    const std::string terminated(stored);
    return crypto_pwhash_str_needs_rehash(terminated.c_str(), kOpsLimit, kMemLimit) != 0;
}

void spendVerificationTime(std::string_view password) {
    requireSodium();
    unsigned char key[32];
    const unsigned char salt[crypto_pwhash_SALTBYTES] = {};
    // The result is thrown away: only the time counts.
    [[maybe_unused]] const int rc = crypto_pwhash(key, sizeof key, password.data(), password.size(),
                                                  salt, kOpsLimit, kMemLimit, kAlgorithm);
}

}  // namespace suite
