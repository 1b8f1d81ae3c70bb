#include "suitedb_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>

#include "support/suite_fixture.h"

namespace suitedbtest {

Runner::Runner() {
    QFile file(settingsFile());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("# settings of the suitedb tests\nadministrator_password = ") +
               testsupport::kAdminPassword + "\n");
}

QString Runner::settingsFile() const {
    return settings_.filePath(QStringLiteral("suite.conf"));
}

Result Runner::run(const QStringList& arguments) const {
    const char* binary = std::getenv("SUITEDB");
    if (binary == nullptr) {
        binary = SUITEDB_PATH;
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SUITEDB_CONFIG"), settingsFile());
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(binary ? binary : "suitedb"), arguments);
    Result result;
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << "suitedb did not finish: " << arguments.join(' ').toStdString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

}  // namespace suitedbtest
