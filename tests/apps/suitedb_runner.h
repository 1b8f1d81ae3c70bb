#pragma once

#include <QStringList>

#include "support/program_runner.h"

namespace suitedbtest {

using Result = testsupport::ProgramResult;

/// Runs the suitedb binary named by $SUITEDB (else the build's) with its settings file in a
/// temporary directory, holding the tests' administrator password.
class Runner final {
public:
    Result run(const QStringList& arguments,
               std::vector<std::pair<QString, QString>> environment = {},
               const std::function<void()>& inChild = {}) const;
    /// The settings file the runs use.
    QString settingsFile() const { return settings_.path(); }

private:
    testsupport::SettingsFile settings_;
};

}  // namespace suitedbtest
