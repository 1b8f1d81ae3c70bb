#pragma once

#include <QStringList>
#include <QtGlobal>
#include <vector>

/// How a simulated terminal answers statusWS.
enum class Status { True, False, Fault, Hang };

/// One simulated terminal: its port (0: any free one) and how it answers.
struct TerminalBehaviour {
    quint16 port = 0;
    Status status = Status::True;
    int delayMs = 0;  // before every answer
};

/// The terminals of the command line, in the order given. Throws std::invalid_argument with a
/// message for the user. `arguments` excludes the program name.
std::vector<TerminalBehaviour> parseCommandLine(const QStringList& arguments);

extern const char* const usageText;
