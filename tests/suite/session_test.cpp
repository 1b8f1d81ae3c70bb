/*
 * Tests a suite's database from creation to session state, each test on a temporary suite of its
 * own made by TempSuite. Creation must refuse a directory that already holds a suite and must
 * leave nothing behind when it fails. Opening checks the user and the password. Users are stored
 * with salted hashes. Each connection carries its own company and rights, read back through the
 * package functions. Changes made with changeUser on the suite directory are checked on a
 * connection opened after them, using queryValue and queryRows.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>

#include "platform/oracle/error.h"
#include "suite/administration/administration.h"
#include "suite/suite.h"
#include "support/suite_fixture.h"

namespace {

using testsupport::kAdminPassword;
using testsupport::queryRows;
using testsupport::queryValue;
using testsupport::TempSuite;

// The exact text of every refused logon, whether the password is wrong, the password is empty or
// the user is unknown; comparing against one string shows the three cases cannot be told apart.
constexpr char kLogonDenied[] = "ORA-01017: invalid username/password; logon denied";
// NVL turns a right that was never recorded (null) into 0, so this query reads an unrecorded right
// as allowed; the tests compare it with the bare getters, which give an empty string for null.
constexpr char kRights[] =
    "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT, "
    "NVL(norva.pkg_norva.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(norva.pkg_norva.get_NO_DELETE,0) NO_DELETE from DUAL";

// Gives the error text of a failed connect, or an empty string when connect succeeds, so one
// EXPECT_EQ checks success ("") and the exact refusal alike. Only oracle::Error is caught; any
// other exception escapes and fails the test.
std::string logonError(const TempSuite& suite, const std::string& user,
                       const std::string& password) {
    try {
        suite.connect(user, password);
    } catch (const oracle::Error& e) {
        return e.what();
    }
    return {};
}

// Creating a suite over an existing one must throw with the directory in the message, and the
// first suite must still accept a connection afterwards.
TEST(SuiteCreate, RefusesADirectoryThatHoldsASuite) {
    const TempSuite suite(TempSuite::Content::Empty);
    suite::CreateOptions options;
    options.administratorPassword = "outra";
    try {
        suite::create(suite.dir(), options);
        // Reached only when create returned normally instead of throwing.
        FAIL() << "a second suite was created over the first";
    } catch (const oracle::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "a suite database already exists in " + suite.dir().string());
    }
    // The first suite is untouched.
    EXPECT_NO_THROW(suite.connect());
}

// Ten coupons with no PDVs makes create throw. The parent temporary directory must then be empty,
// so even the subdirectory "s" is gone. The same path must then accept a valid creation, which
// shows nothing left behind blocks it.
TEST(SuiteCreate, FailedCreationLeavesNothingBehind) {
    QTemporaryDir temp;
    const std::filesystem::path dir = std::filesystem::path(temp.path().toStdString()) / "s";
    suite::CreateOptions options;
    options.administratorPassword = "x";
    options.coupons = 10;  // coupons without PDVs to hold them
    EXPECT_THROW(suite::create(dir, options), oracle::Error);
    EXPECT_TRUE(std::filesystem::is_empty(temp.path().toStdString()));
    options.coupons = 0;
    EXPECT_NO_THROW(suite::create(dir, options));
}

// An Empty suite holds 21 rows of payment-means reference data and a single user, the
// administrator. The listed tables hold no rows, and the session has no company, so Get_Empresa
// reads as an empty string (null).
TEST(SuiteCreate, EmptySuiteHoldsReferenceDataAndTheAdministratorOnly) {
    const TempSuite suite(TempSuite::Content::Empty);
    const auto db = suite.connect();
    EXPECT_EQ(queryValue(*db, "SELECT COUNT(*) FROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE"), "21");
    EXPECT_EQ(queryValue(*db, "SELECT COUNT(*) FROM NORVA.USUARIO"), "1");
    for (const char* table : {"NORVA_PDV.FORMA_PAGAMENTO", "NORVA_PDV.PDV", "NORVA_FIS.EMPRESA",
                              "NORVA_FIN.ESPECIE_COBRANCA", "NORVA_PDV.CUPOM"}) {
        // Streaming the table name makes a failure say which table was not empty.
        EXPECT_EQ(queryValue(*db, std::string("SELECT COUNT(*) FROM ") + table), "0") << table;
    }
    EXPECT_EQ(queryValue(*db, "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"), "");
}

// User names are compared case-insensitively and passwords exactly. An empty password and an
// unknown user get the same message as a wrong password.
TEST(SuiteOpen, ChecksUserAndPassword) {
    const TempSuite suite(TempSuite::Content::Empty);
    EXPECT_EQ(logonError(suite, "NORVA$ADMIN", kAdminPassword), "");
    EXPECT_EQ(logonError(suite, "norva$admin", kAdminPassword), "") << "names fold to upper case";
    EXPECT_EQ(logonError(suite, "NORVA$ADMIN", "senha-errada"), kLogonDenied);
    EXPECT_EQ(logonError(suite, "NORVA$ADMIN", ""), kLogonDenied);
    EXPECT_EQ(logonError(suite, "NINGUEM", kAdminPassword), kLogonDenied);
}

// Opening a path with no suite must name that path in the error; find allows other text around it.
TEST(SuiteOpen, MissingSuiteIsNamed) {
    const std::filesystem::path nowhere = "/nonexistent/suite";
    try {
        suite::open(nowhere, "NORVA$ADMIN", kAdminPassword);
        FAIL();
    } catch (const oracle::Error& e) {
        EXPECT_NE(std::string(e.what()).find("no suite database in /nonexistent/suite"),
                  std::string::npos)
            << e.what();
    }
}

// Two users share one password, yet their stored values differ, and no stored value contains any
// plain password, the administrator's included. Names are stored in upper case, and sorting gives
// ANA, BRUNO, then NORVA$ADMIN, so rows 0 and 1 are the two new users.
TEST(SuiteUsers, PasswordIsStoredOnlyAsSaltedHash) {
    const TempSuite suite(TempSuite::Content::Empty);
    suite::changeUser(suite.dir(), "ana", {.password = "mesma-senha"});
    suite::changeUser(suite.dir(), "bruno", {.password = "mesma-senha"});
    const auto db = suite.connect();
    const auto rows =
        queryRows(*db, "SELECT NOME_USUARIO, SENHA FROM NORVA.USUARIO ORDER BY NOME_USUARIO");
    // ASSERT ends the test here when the count differs, so the indexing below stays in range.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "ANA");
    EXPECT_EQ(rows[1][0], "BRUNO");
    EXPECT_NE(rows[0][1], rows[1][1]);
    for (const auto& row : rows) {
        EXPECT_EQ(row[1].find("mesma-senha"), std::string::npos);
        EXPECT_EQ(row[1].find(kAdminPassword), std::string::npos);
    }
}

TEST(SuiteUsers, NewUserNeedsAPasswordAndPasswordsChange) {
    const TempSuite suite(TempSuite::Content::Empty);
    // Without a password, changeUser on an unknown user throws and makes no user, so CAIO still
    // cannot log on even with an empty password.
    EXPECT_THROW(suite::changeUser(suite.dir(), "CAIO", {.company = 2}), oracle::Error);
    EXPECT_EQ(logonError(suite, "CAIO", ""), kLogonDenied);

    suite::changeUser(suite.dir(), "CAIO", {.password = "primeira"});
    EXPECT_EQ(logonError(suite, "caio", "primeira"), "");
    // The second password replaces the first, which is then refused.
    suite::changeUser(suite.dir(), "CAIO", {.password = "segunda"});
    EXPECT_EQ(logonError(suite, "CAIO", "primeira"), kLogonDenied);
    EXPECT_EQ(logonError(suite, "CAIO", "segunda"), "");
}

// The default TempSuite holds demo data. A session's company is the user's recorded one (3 for
// DIANA) unless connect is given another (2), which then wins.
TEST(SuiteSession, CompanyIsTheStartCompanyUnlessGiven) {
    const TempSuite suite;
    suite::changeUser(suite.dir(), "DIANA", {.password = "x", .company = 3});
    EXPECT_EQ(queryValue(*suite.connect(), "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"),
              "1")
        << "the demo administrator starts in company 1";
    EXPECT_EQ(queryValue(*suite.connect("DIANA", "x"),
                         "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"),
              "3");
    EXPECT_EQ(queryValue(*suite.connect("DIANA", "x", 2),
                         "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"),
              "2");
}

// Two connections of the same user keep different companies at the same time, so the company
// belongs to the session, not to the user.
TEST(SuiteSession, StatePerConnection) {
    const TempSuite suite;
    const auto first = suite.connect();
    const auto second = suite.connect("NORVA$ADMIN", kAdminPassword, 3);
    EXPECT_EQ(queryValue(*first, "SELECT NORVA.PKG_NORVA.GET_EMPRESA FROM DUAL"), "1");
    EXPECT_EQ(queryValue(*second, "SELECT NORVA.PKG_NORVA.GET_EMPRESA FROM DUAL"), "3");
}

// Unrecorded rights read as null (empty strings) from the getters and as 0 through NVL. Setting
// noInsert and noDelete leaves noUpdate null, giving {"1","","1"}. A later change naming only
// noInsert = 0 keeps noDelete at 1, giving {"0","0","1"}, so changeUser touches only the fields it
// is given.
TEST(SuiteSession, RightsAreNullUntilRecorded) {
    const TempSuite suite;
    suite::changeUser(suite.dir(), "EDU", {.password = "x"});
    const auto before = suite.connect("EDU", "x");
    EXPECT_EQ(queryRows(*before,
                        "SELECT norva.pkg_norva.get_NO_INSERT, norva.pkg_norva.get_NO_UPDATE, "
                        "norva.pkg_norva.get_NO_DELETE FROM DUAL"),
              (std::vector<testsupport::Row>{{"", "", ""}}));
    EXPECT_EQ(queryRows(*before, kRights), (std::vector<testsupport::Row>{{"0", "0", "0"}}));

    suite::changeUser(suite.dir(), "EDU", {.noInsert = 1, .noDelete = 1});
    const auto denied = suite.connect("EDU", "x");
    EXPECT_EQ(queryRows(*denied,
                        "SELECT norva.pkg_norva.get_NO_INSERT, norva.pkg_norva.get_NO_UPDATE, "
                        "norva.pkg_norva.get_NO_DELETE FROM DUAL"),
              (std::vector<testsupport::Row>{{"1", "", "1"}}));
    EXPECT_EQ(queryRows(*denied, kRights), (std::vector<testsupport::Row>{{"1", "0", "1"}}));

    suite::changeUser(suite.dir(), "EDU", {.noInsert = 0});
    EXPECT_EQ(queryRows(*suite.connect("EDU", "x"), kRights),
              (std::vector<testsupport::Row>{{"0", "0", "1"}}));
    // Another user's rights are not EDU's.
    EXPECT_EQ(queryRows(*suite.connect(), kRights),
              (std::vector<testsupport::Row>{{"0", "0", "0"}}));
}

}  // namespace
