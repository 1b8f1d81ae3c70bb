// suitedb when its files fail it: a file-size limit, a create killed half-way, a damaged file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "suitedb_runner.h"
#include "support/suite_fixture.h"

namespace {

using suitedbtest::Result;
using suitedbtest::Runner;

QString suitedbPath() {
    return testsupport::programPath("SUITEDB", SUITEDB_PATH);
}

QProcessEnvironment environmentWith(const Runner& runner) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FORMASPDV_PASSWORD"));
    environment.insert(QStringLiteral("SUITEDB_CONFIG"), runner.settingsFile());
    return environment;
}

TEST(SuitedbFaults, AFileSizeLimitIsAWriteErrorThatLeavesNothingBehind) {
    const Runner suitedb;
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("limitada"));
    QProcess process;
    process.setProcessEnvironment(environmentWith(suitedb));
    process.setChildProcessModifier([] {
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(suitedbPath(), {QStringLiteral("create"), dir, QStringLiteral("--demo")});
    ASSERT_TRUE(process.waitForFinished(120000));
    const std::string err = process.readAllStandardError().toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by a signal";
    EXPECT_EQ(process.exitCode(), 1) << err;
    EXPECT_TRUE(err.starts_with("disk I/O error (File too large: ")) << err;
    // Nothing half-built is left to block the next create.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_EQ(suitedb.run({"create", dir}).exitCode, 0);
}

TEST(SuitedbFaults, ACreateKilledHalfWayDoesNotBlockTheNext) {
    const Runner suitedb;
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("interrompida"));
    QProcess process;
    process.setProcessEnvironment(environmentWith(suitedb));
    // The system kills it (SIGXCPU) after a second of work, long before this volume is built.
    process.setChildProcessModifier([] {
        const rlimit limit{1, RLIM_INFINITY};
        setrlimit(RLIMIT_CPU, &limit);
    });
    process.start(suitedbPath(),
                  {QStringLiteral("create"), dir, QStringLiteral("--pdvs"), QStringLiteral("100"),
                   QStringLiteral("--coupons"), QStringLiteral("2000000")});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitStatus(), QProcess::CrashExit) << "the create ended before the kill";

    const Result again = suitedb.run({"create", dir});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    const Result count = suitedb.run({"sql", dir, "SELECT COUNT(*) N FROM NORVA_PDV.PDV"});
    EXPECT_EQ(count.out, "N\n0\n") << count.err;
}

TEST(SuitedbFaults, ADamagedFileIsNamed) {
    const Runner suitedb;
    for (const char* name :
         {"suite.db", "NORVA.db", "NORVA_PDV.db", "NORVA_FIN.db", "NORVA_FIS.db"}) {
        const testsupport::TempSuite suite(testsupport::TempSuite::Content::Empty);
        const QString file = QString::fromStdString((suite.dir() / name).string());
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(QByteArray(4096, 'x'));
        damaged.close();
        const Result result = suitedb.run(
            {"sql", QString::fromStdString(suite.dir().string()), "SELECT 1 X FROM DUAL"});
        EXPECT_EQ(result.exitCode, 1) << name;
        EXPECT_EQ(result.err, "file is not a database (" + file.toStdString() + ")\n") << name;
    }
}

}  // namespace
