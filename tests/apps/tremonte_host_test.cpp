// The host stand-in's command line: what it refuses before any window comes up.
#include <gtest/gtest.h>

#include <string>

#include "support/program_runner.h"
#include "support/suite_fixture.h"

namespace {

// Runs the host program that programPath finds under the name TREMONTE_HOST, falling back to the
// built-in TREMONTE_HOST_PATH. The run uses Qt's offscreen platform plugin, so no display is
// needed.
testsupport::ProgramResult runHost(const QStringList& arguments) {
    return testsupport::runProgram(
        testsupport::programPath("TREMONTE_HOST", TREMONTE_HOST_PATH), arguments,
        {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")}});
}

// Exit code 2 marks a refused command line. It covers both an empty argument list and one that
// adds --language 5 to a suite, user and password.
TEST(TremonteHost, RefusesAWrongCommandLine) {
    EXPECT_EQ(runHost({}).exitCode, 2);
    EXPECT_EQ(runHost({QStringLiteral("--suite"), QStringLiteral("x"), QStringLiteral("--language"),
                       QStringLiteral("5"), QStringLiteral("--user"), QStringLiteral("u"),
                       QStringLiteral("--password"), QStringLiteral("p")})
                  .exitCode,
              2);
}

TEST(TremonteHost, AWrongPasswordEndsWithTheServersMessageOnly) {
    testsupport::TempSuite suite(testsupport::TempSuite::Content::Empty);
    // The suite is empty, and the password is sent as given to the NORVA$ADMIN login.
    const testsupport::ProgramResult outcome =
        runHost({QStringLiteral("--suite"), QString::fromStdString(suite.dir().string()),
                 QStringLiteral("--user"), QStringLiteral("NORVA$ADMIN"),
                 QStringLiteral("--password"), QStringLiteral("senha-errada")});
    EXPECT_EQ(outcome.exitCode, 1);
    // The server's ORA-01017 text must reach stderr, but the password itself must never be echoed
    // there.
    EXPECT_NE(outcome.err.find("ORA-01017"), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.err.find("senha-errada"), std::string::npos) << outcome.err;
}

// Qt's own reaction is abort(): a display that cannot be opened (an X server not up yet) ends
// the start with a message and exit 1 instead.
TEST(TremonteHost, ADisplayThatCannotBeOpenedIsAFailedStartNotACrash) {
    testsupport::TempSuite suite(testsupport::TempSuite::Content::Empty);
    // The xcb plugin is forced with a DISPLAY on a .invalid host, a domain reserved never to
    // resolve, so opening the display is bound to fail.
    const testsupport::ProgramResult outcome = testsupport::runProgram(
        testsupport::programPath("TREMONTE_HOST", TREMONTE_HOST_PATH),
        {QStringLiteral("--suite"), QString::fromStdString(suite.dir().string())},
        {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
         {QStringLiteral("DISPLAY"), QStringLiteral("nohost.invalid:0")}});
    EXPECT_EQ(outcome.exitCode, 1) << outcome.err;
    // The message quotes the DISPLAY value exactly as it was set.
    EXPECT_NE(outcome.err.find("tremonte-host: cannot open the display \"nohost.invalid:0\""),
              std::string::npos)
        << outcome.err;
}

}  // namespace
