#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

/// How a run of a program ended: its exit code (-1 when it crashed or did not end) and output.
struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// A program of the project: the one the environment variable `variable` names (SUITEDB ...),
/// else the build's own at `builtPath`.
QString programPath(const char* variable, const char* builtPath);

/// Runs a program to its end with `environment` added to the test's own, less any
/// FORMASPDV_PASSWORD the test does not give. A run that does not end fails the test and is
/// killed. `inChild`, when given, runs in the new process before the program starts (a limit on
/// its resources, say).
ProgramResult runProgram(const QString& program, const QStringList& arguments,
                         const std::vector<std::pair<QString, QString>>& environment = {},
                         const std::function<void()>& inChild = {});

/// A settings file in a temporary directory of its own, holding the tests' administrator
/// password, for the programs that read it from SUITEDB_CONFIG.
class SettingsFile final {
public:
    /// Throws std::runtime_error when the file cannot be written.
    SettingsFile();
    QString path() const;

private:
    QTemporaryDir dir_;
};

}  // namespace testsupport
