/*
 * Covers the password layer. It checks PBKDF2-SHA256 against published vectors, the Argon2id form
 * of new hashes, and verification of the earlier PBKDF2 form with a request to rehash it. It also
 * checks that malformed stored forms verify nothing, and it runs a login on a temporary suite that
 * swaps an old hash for an Argon2id one. A final case shows that empty or blank passwords are
 * refused for a new user and for the admin alike.
 */
#include <gtest/gtest.h>

#include "platform/oracle/error.h"
#include "suite/administration/administration.h"
#include "suite/password.h"
#include "suite/suite.h"
#include "support/suite_fixture.h"

namespace {

// The form suites stored before Argon2id: PBKDF2-SHA256 of "segredo" at 100,000 iterations,
// computed apart from our code.
constexpr char kStoredPbkdf2[] =
    "pbkdf2-sha256$100000$c2FsLWRvLXRlc3RlLTEyMw==$6QqfdFnHBt+jfbz3rYaxhOk1XSvuQ5bncGtRnb0KftI=";

// One derivation case: password, salt, iteration count, output length in bytes, and the expected
// output as lowercase hex.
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
        // toHex gives lowercase hex, so the expected strings must be lowercase.
        EXPECT_EQ(suite::pbkdf2Sha256(v.password, v.salt, v.iterations, v.length).toHex(),
                  QByteArray(v.hex))
            << v.password << " " << v.iterations;
    }
}

TEST(Password, StoredFormIsArgon2idSaltedAndVerifies) {
    const std::string first = suite::hashPassword("segredo");
    const std::string second = suite::hashPassword("segredo");
    // Two hashes of the same password must differ, because each one carries its own salt.
    EXPECT_NE(first, second) << "each hash has its own salt";
    EXPECT_EQ(first.find("segredo"), std::string::npos);
    // The prefix fixes the algorithm, version and cost parameters. needsRehash returns false only
    // for a hash with these current parameters.
    EXPECT_EQ(first.rfind("$argon2id$v=19$m=65536,t=2,p=1$", 0), 0u) << first;
    EXPECT_FALSE(suite::needsRehash(first));

    EXPECT_TRUE(suite::verifyPassword("segredo", first));
    EXPECT_TRUE(suite::verifyPassword("segredo", second));
    EXPECT_FALSE(suite::verifyPassword("Segredo", first));
    // An empty password does not verify against a real hash.
    EXPECT_FALSE(suite::verifyPassword("", first));
}

TEST(Password, EarlierPbkdf2FormStillVerifiesAndAsksForANewHash) {
    const std::string stored = kStoredPbkdf2;
    EXPECT_TRUE(suite::verifyPassword("segredo", stored));
    EXPECT_FALSE(suite::verifyPassword("segredo!", stored));
    // A correct legacy hash still verifies, but it is flagged so that it gets replaced.
    EXPECT_TRUE(suite::needsRehash(stored));
    // A weaker Argon2id than today's is replaced too.
    EXPECT_TRUE(
        suite::needsRehash("$argon2id$v=19$m=8192,t=1,p=1$c2FsLWRvLXRlc3Rl$"
                           "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
}

TEST(Password, MalformedStoredFormMatchesNothing) {
    for (const char* stored :
         {"", "segredo", "pbkdf2-sha256$x$AAAA$AAAA", "md5$1$AAAA$AAAA", "pbkdf2-sha256$1$$AAAA",
          "pbkdf2-sha256$0$AAAA$AAAA", "$argon2id$v=19$m=65536,t=2,p=1$", "$argon2id$"}) {
        // EXPECT_FALSE also fails if an exception is thrown, so these forms must return false
        // rather than throw.
        EXPECT_FALSE(suite::verifyPassword("segredo", stored)) << stored;
    }
}

// A suite from before keeps working: the old hash lets its user in once, and that login stores an
// Argon2id hash in its place. A failed login changes nothing.
TEST(Password, LoginReplacesAStoredPbkdf2HashByArgon2id) {
    const testsupport::TempSuite suite(testsupport::TempSuite::Content::Empty);
    const auto db = suite.connect();
    // Creates the user so a row exists, then overwrites its hash directly with the legacy form.
    suite::changeUser(suite.dir(), "ANTIGA", {.password = "qualquer"});
    const char* const stored = "SELECT SENHA FROM NORVA.USUARIO WHERE NOME_USUARIO = 'ANTIGA'";
    db->execute(std::string("UPDATE NORVA.USUARIO SET SENHA = '") + kStoredPbkdf2 +
                "' WHERE NOME_USUARIO = 'ANTIGA'");

    // The failed login throws and leaves the stored legacy hash untouched.
    EXPECT_THROW(suite.connect("ANTIGA", "errada"), oracle::Error);
    EXPECT_EQ(testsupport::queryValue(*db, stored), kStoredPbkdf2);

    EXPECT_NO_THROW(suite.connect("ANTIGA", "segredo"));
    const std::string replaced = testsupport::queryValue(*db, stored);
    EXPECT_TRUE(replaced.starts_with("$argon2id$")) << replaced;
    EXPECT_TRUE(suite::verifyPassword("segredo", replaced));
    // A second login with the new hash must not rewrite it, which the next check confirms.
    EXPECT_NO_THROW(suite.connect("ANTIGA", "segredo"));
    EXPECT_EQ(testsupport::queryValue(*db, stored), replaced) << "a current hash stays";
}

TEST(Password, EmptyOrBlankPasswordsAreNeverSet) {
    const testsupport::TempSuite suite(testsupport::TempSuite::Content::Empty);
    for (const char* blank : {"", " ", " \t "}) {
        EXPECT_THROW(suite::changeUser(suite.dir(), "NOVO", {.password = blank}), oracle::Error);
        EXPECT_THROW(suite::changeUser(suite.dir(), "NORVA$ADMIN", {.password = blank}),
                     oracle::Error);
    }
    // The default admin login still works, so the refused changes left the admin password as it
    // was.
    EXPECT_NO_THROW(suite.connect());
}

}  // namespace
