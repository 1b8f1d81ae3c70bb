#pragma once

#include <QStringList>
#include <stdexcept>

/// A command line pdv-guard cannot run; the message says why.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// pdv-guard --suite DIR [--company N] [--all]
struct CommandLine {
    QString suiteDir;
    double company = 0;  // 0: every company
    bool all = false;
    bool help = false;
};

/// Reads the arguments (without the program's name). Throws UsageError.
CommandLine parseCommandLine(const QStringList& arguments);

extern const char* const usageText;
