#include "password.h"

#include <QList>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace suite {
namespace {

constexpr char kScheme[] = "pbkdf2-sha256";
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

QByteArray bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                        int length) {
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray key;
    for (quint32 block = 1; key.size() < length; ++block) {
        QByteArray index(4, '\0');
        index[0] = static_cast<char>(block >> 24);
        index[1] = static_cast<char>(block >> 16);
        index[2] = static_cast<char>(block >> 8);
        index[3] = static_cast<char>(block);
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
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray hash = pbkdf2Sha256(bytes(password), salt, kIterations, kHashBytes);
    return std::string(kScheme) + '$' + std::to_string(kIterations) + '$' +
           salt.toBase64().toStdString() + '$' + hash.toBase64().toStdString();
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    const QList<QByteArray> parts = bytes(stored).split('$');
    if (parts.size() != 4 || parts[0] != kScheme) {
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
    return equalInConstantTime(actual, expected);
}

void spendVerificationTime(std::string_view password) {
    pbkdf2Sha256(bytes(password), QByteArray(kSaltBytes, '\0'), kIterations, kHashBytes);
}

}  // namespace suite
