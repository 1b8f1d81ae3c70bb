/*
 * Reads the simulator's command line into one TerminalBehaviour per terminal, in the order given,
 * and rejects anything it cannot read with std::invalid_argument carrying a message for the user.
 * Helpers parse a status word, a bounded number and a port. parseCommandLine walks the options and
 * expands --ports into one terminal per port. It applies the last --status and --delay-ms to the
 * --port and --ports terminals only after all arguments are read.
 */
#include "terminalbehaviour.h"

#include <optional>
#include <stdexcept>
#include <string>

const char* const usageText =
    "usage: pdv-ws-sim [--port N] [--ports A-B] [--terminal PORT:STATUS[:DELAY_MS]]...\n"
    "                  [--status true|false|fault|hang] [--delay-ms N]\n"
    "Serves GET /wsdl/IsDM and POST /soap/IsDM on 127.0.0.1, one port per terminal.\n"
    "--status and --delay-ms apply to --port and --ports; --terminal sets its own.\n"
    "Port 0 picks a free port. Prints \"listening on 127.0.0.1:PORT\" per terminal.\n";

namespace {

// This is how many ports one --ports range may span: 1-1000 gives 1000 terminals, while 1-1001 is
// refused because last minus first reaches 1000.
constexpr int maxRange = 1000;

[[noreturn]] void invalid(const QString& message) {
    throw std::invalid_argument(message.toStdString());
}

Status parseStatus(const QString& text) {
    if (text == QLatin1String("true")) {
        return Status::True;
    }
    if (text == QLatin1String("false")) {
        return Status::False;
    }
    if (text == QLatin1String("fault")) {
        return Status::Fault;
    }
    if (text == QLatin1String("hang")) {
        return Status::Hang;
    }
    invalid(QStringLiteral("unknown status \"%1\" (true, false, fault or hang)").arg(text));
}

int parseNumber(const QString& text, int min, int max, const char* what) {
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt fails on trailing text or overflow, and either that or a value outside [min, max] is
    // refused.
    if (!ok || value < min || value > max) {
        invalid(QStringLiteral("%1 \"%2\" is not a number from %3 to %4")
                    .arg(QLatin1String(what), text, QString::number(min), QString::number(max)));
    }
    return value;
}

quint16 parsePort(const QString& text, int min) {
    return static_cast<quint16>(parseNumber(text, min, 65535, "port"));
}

// Example: "8081:fault:500" gives port 8081, Status::Fault and a 500 ms delay, and "8081:true"
// keeps the delay at 0. Both "8081" and "1:2:3:4" are refused.
TerminalBehaviour parseTerminal(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3) {
        invalid(QStringLiteral("--terminal \"%1\" is not PORT:STATUS[:DELAY_MS]").arg(text));
    }
    TerminalBehaviour terminal;
    terminal.port = parsePort(parts[0], 0);
    terminal.status = parseStatus(parts[1]);
    if (parts.size() == 3) {
        terminal.delayMs = parseNumber(parts[2], 0, 3600000, "delay");
    }
    return terminal;
}

}  // namespace

std::vector<TerminalBehaviour> parseCommandLine(const QStringList& arguments) {
    // Terminals of --port and --ports take the shared status and delay, known only at the end.
    std::vector<TerminalBehaviour> terminals;
    // Parallel to terminals: true where the entry takes the shared status and delay at the end.
    std::vector<bool> shared;
    Status status = Status::True;
    int delayMs = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        std::optional<QString> value;
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        // Only "--name=value" is split here, and its value then comes from the same argument, so
        // next() consumes nothing.
        if (option.startsWith(QLatin1String("--")) && equals > 0) {
            value = option.mid(equals + 1);
            option.truncate(equals);
        }
        const auto next = [&]() -> QString {
            if (value) {
                return *value;
            }
            if (i + 1 >= arguments.size()) {
                invalid(QStringLiteral("%1 needs a value").arg(option));
            }
            // Advances the loop index, so the value is not read again as an option.
            return arguments[++i];
        };
        if (option == QLatin1String("--port")) {
            terminals.push_back({parsePort(next(), 0), Status::True, 0});
            shared.push_back(true);
        } else if (option == QLatin1String("--ports")) {
            const QString range = next();
            const QStringList bounds = range.split(QLatin1Char('-'));
            if (bounds.size() != 2) {
                invalid(QStringLiteral("--ports \"%1\" is not a range A-B").arg(range));
            }
            // Range ends start at 1, so port 0 (any free port) is possible only with --port or
            // --terminal.
            const int first = parsePort(bounds[0], 1);
            const int last = parsePort(bounds[1], 1);
            if (last < first || last - first >= maxRange) {
                invalid(QStringLiteral("--ports \"%1\" must run upwards over at most %2 ports")
                            .arg(range, QString::number(maxRange)));
            }
            for (int port = first; port <= last; ++port) {
                terminals.push_back({static_cast<quint16>(port), Status::True, 0});
                shared.push_back(true);
            }
        } else if (option == QLatin1String("--terminal")) {
            terminals.push_back(parseTerminal(next()));
            shared.push_back(false);
        } else if (option == QLatin1String("--status")) {
            status = parseStatus(next());
        } else if (option == QLatin1String("--delay-ms")) {
            delayMs = parseNumber(next(), 0, 3600000, "delay");
        } else {
            // Quotes the argument as typed, since option may have been cut at its '='.
            invalid(QStringLiteral("unknown argument \"%1\"").arg(arguments[i]));
        }
    }
    if (terminals.empty()) {
        invalid(QStringLiteral("no terminal: give --port, --ports or --terminal"));
    }
    // Example: "--port 9000 --status hang --terminal 9001:true" gives 9000 Status::Hang and 9001
    // Status::True, and putting --status first gives the same.
    for (std::size_t t = 0; t < terminals.size(); ++t) {
        if (shared[t]) {
            terminals[t].status = status;
            terminals[t].delayMs = delayMs;
        }
    }
    return terminals;
}
