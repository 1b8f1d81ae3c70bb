// The host stand-in's command line: what it refuses before any window comes up.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "support/suite_fixture.h"

namespace {

struct Outcome {
    int exitCode = -1;
    QString errors;
};

Outcome runHost(const QStringList& arguments) {
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(environment);
    host.start(QStringLiteral(TREMONTE_HOST_PATH), arguments);
    if (!host.waitForFinished(60000)) {
        host.kill();
        ADD_FAILURE() << "tremonte-host did not finish";
    }
    return {host.exitCode(), QString::fromLocal8Bit(host.readAllStandardError())};
}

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
    const Outcome outcome = runHost({QStringLiteral("--suite"), QString::fromStdString(suite.dir().string()),
                                     QStringLiteral("--user"), QStringLiteral("NORVA$ADMIN"),
                                     QStringLiteral("--password"), QStringLiteral("senha-errada")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.errors.contains(QStringLiteral("ORA-01017"))) << outcome.errors.toStdString();
    EXPECT_FALSE(outcome.errors.contains(QStringLiteral("senha-errada")));
}

}  // namespace
