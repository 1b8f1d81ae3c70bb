/*
 * Runs external programs with QProcess, in the test's environment minus FORMASPDV_PASSWORD plus
 * any given variables, and bounds each run at two minutes. A run that does not end is killed and
 * fails the test. SettingsFile writes the tests' administrator password into a settings file in a
 * temporary directory of its own.
 */
#include "support/program_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <stdexcept>

#include "support/suite_fixture.h"

namespace testsupport {
namespace {

// Bounds waiting for a program that hangs; not a timing assertion.
constexpr int kFinishMs = 120000;

}  // namespace

QString programPath(const char* variable, const char* builtPath) {
    const QString path = qEnvironmentVariable(variable);
    // An empty variable counts as unset.
    return path.isEmpty() ? QString::fromLocal8Bit(builtPath) : path;
}

ProgramResult runProgram(const QString& program, const QStringList& arguments,
                         const std::vector<std::pair<QString, QString>>& environment,
                         const std::function<void()>& inChild) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // A password of the developer's shell must not stand in for the one a test means.
    variables.remove(QStringLiteral("FORMASPDV_PASSWORD"));
    for (const auto& [name, value] : environment) {
        variables.insert(name, value);
    }
    process.setProcessEnvironment(variables);
    if (inChild) {
        // Runs in the child process before the program starts, as Qt's child process modifier does
        // on Unix.
        process.setChildProcessModifier(inChild);
    }
    process.start(program, arguments);
    ProgramResult result;
    // On timeout, the process is killed and reaped, the test fails, and the result keeps exitCode
    // -1 with empty output.
    if (!process.waitForFinished(kFinishMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString()
                      << " did not finish: " << arguments.join(' ').toStdString();
        return result;
    }
    // A crash reports -1 instead of whatever exit code QProcess holds.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

// dir_ is made before this body runs. An invalid directory or a file that cannot be opened throws;
// otherwise one comment line and the administrator_password line are written.
SettingsFile::SettingsFile() {
    QFile file(path());
    if (!dir_.isValid() || !file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write the settings file " + path().toStdString());
    }
    file.write(QByteArray("# settings of the tests\nadministrator_password = ") + kAdminPassword +
               "\n");
}

// The file lives only as long as dir_, whose QTemporaryDir removes it on destruction.
QString SettingsFile::path() const {
    return dir_.filePath(QStringLiteral("suite.conf"));
}

}  // namespace testsupport
