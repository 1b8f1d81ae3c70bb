// suitedb when its files fail it: a file-size limit, a create killed half-way, a damaged file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "suitedb_runner.h"
#include "support/suite_fixture.h"

namespace {

using suitedbtest::Result;
using suitedbtest::Runner;

// Runs suitedb with the system's limit on one of its resources.
Result runLimited(const Runner& suitedb, const QStringList& arguments, int resource, rlim_t limit) {
    return suitedb.run(arguments, {}, [resource, limit] {
        const rlimit both{limit, RLIM_INFINITY};
        setrlimit(resource, &both);
    });
}

TEST(SuitedbFaults, AFileSizeLimitIsAWriteErrorThatLeavesNothingBehind) {
    const Runner suitedb;
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("limitada"));
    const Result limited = runLimited(suitedb, {"create", dir, "--demo"}, RLIMIT_FSIZE, 64 * 1024);
    EXPECT_EQ(limited.exitCode, 1) << "killed by a signal: " << limited.err;
    EXPECT_TRUE(limited.err.starts_with("disk I/O error (File too large: ")) << limited.err;
    // Nothing half-built is left to block the next create.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_EQ(suitedb.run({"create", dir}).exitCode, 0);
}

TEST(SuitedbFaults, ACreateKilledHalfWayDoesNotBlockTheNext) {
    const Runner suitedb;
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("interrompida"));
    // The system kills it (SIGXCPU) after a second of work, long before this volume is built.
    const Result killed = runLimited(
        suitedb, {"create", dir, "--pdvs", "100", "--coupons", "2000000"}, RLIMIT_CPU, 1);
    ASSERT_EQ(killed.exitCode, -1) << "the create ended before the kill";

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
