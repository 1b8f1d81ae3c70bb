#include <gtest/gtest.h>

#include "suite/password.h"

namespace {

struct Vector {
    const char* password;
    const char* salt;
    int iterations;
    int length;
    const char* hex;
};

// Published PBKDF2-HMAC-SHA256 vectors (RFC 7914 section 11 and the common RFC 6070 analogues).
TEST(Password, Pbkdf2MatchesPublishedVectors) {
    const Vector vectors[] = {
        {"password", "salt", 1, 32,
         "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "salt", 4096, 32,
         "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
        {"passwd", "salt", 1, 64,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const Vector& v : vectors) {
        EXPECT_EQ(suite::pbkdf2Sha256(v.password, v.salt, v.iterations, v.length).toHex(),
                  QByteArray(v.hex))
            << v.password << " " << v.iterations;
    }
}

TEST(Password, StoredFormIsSaltedAndVerifies) {
    const std::string first = suite::hashPassword("segredo");
    const std::string second = suite::hashPassword("segredo");
    EXPECT_NE(first, second) << "each hash has its own salt";
    EXPECT_EQ(first.find("segredo"), std::string::npos);
    EXPECT_EQ(first.rfind("pbkdf2-sha256$100000$", 0), 0u) << first;

    EXPECT_TRUE(suite::verifyPassword("segredo", first));
    EXPECT_TRUE(suite::verifyPassword("segredo", second));
    EXPECT_FALSE(suite::verifyPassword("Segredo", first));
    EXPECT_FALSE(suite::verifyPassword("", first));
}

TEST(Password, MalformedStoredFormMatchesNothing) {
    for (const char* stored : {"", "segredo", "pbkdf2-sha256$x$AAAA$AAAA", "md5$1$AAAA$AAAA",
                               "pbkdf2-sha256$1$$AAAA", "pbkdf2-sha256$0$AAAA$AAAA"}) {
        EXPECT_FALSE(suite::verifyPassword("segredo", stored)) << stored;
    }
}

}  // namespace
