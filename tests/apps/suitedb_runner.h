#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace suitedbtest {

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs the suitedb binary named by $SUITEDB with its settings file in a temporary directory,
/// holding the tests' administrator password.
class Runner final {
public:
    Runner();
    Result run(const QStringList& arguments) const;
    /// The settings file the runs use.
    QString settingsFile() const;

private:
    QTemporaryDir settings_;
};

}  // namespace suitedbtest
