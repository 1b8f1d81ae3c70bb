/*
 * Runs one SQL statement on a suite and prints the result as tab-separated lines: a header of
 * column names, then one line per row. --param values are typed from their text (whole number,
 * decimal or text) and bound by name. A folder goes through an oracle::Connection and Statement,
 * stepping row by row. A server URI goes through a server::Session, whose result arrives whole.
 */
#include <QVariant>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "arguments.h"
#include "commands.h"
#include "passwords.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/statement.h"
#include "platform/server/session.h"
#include "platform/server/uri.h"
#include "suite/server_session.h"
#include "suite/suite.h"
#include "suite/value_text.h"

namespace suitedb {
namespace {

// Digits with an optional sign, decimal point and exponent: nothing else reads as a number. A
// leading zero before another digit marks a code ("05"), which stays text.
bool readsAsNumber(const std::string& text, bool& whole) {
    size_t i = 0;
    // A code check comes first: "05" and "-007" stay text, while "0", "0.5" and "10" go on.
    const size_t firstDigit = text.find_first_not_of("+-");
    if (firstDigit != std::string::npos && firstDigit + 1 < text.size() &&
        text[firstDigit] == '0' && text[firstDigit + 1] >= '0' && text[firstDigit + 1] <= '9') {
        return false;
    }
    auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        return i - start;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    size_t count = digits();
    whole = true;
    // Example: "12.5" counts 3 digits and is not whole, "5." and ".5" read as numbers, and "."
    // does not.
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits();
        whole = false;
    }
    if (count == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        // "1e" is refused, and "1e3" reads as a number but not a whole one, so it becomes a
        // double.
        if (digits() == 0) {
            return false;
        }
        whole = false;
    }
    // Trailing text such as "12abc" leaves i short of the end and keeps the value text.
    return i == text.size();
}

QVariant parameterValue(const std::string& text) {
    bool whole = false;
    if (readsAsNumber(text, whole)) {
        if (whole) {
            errno = 0;
            const long long number = std::strtoll(text.c_str(), nullptr, 10);
            // A whole number beyond long long sets ERANGE, so "99999999999999999999" falls through
            // to a double.
            if (errno == 0) {
                return QVariant::fromValue<qint64>(number);
            }
        }
        return QVariant(std::strtod(text.c_str(), nullptr));
    }
    return QVariant(QString::fromStdString(text));
}

void printLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            line += '\t';
        }
        line += fields[i];
    }
    std::cout << line << '\n';
}

using Parameters = std::vector<std::pair<std::string, QVariant>>;

void printRows(oracle::Connection& connection, const std::string& text,
               const Parameters& parameters) {
    // A block has no result columns to print, so the statement only runs.
    const bool block = connection.translator().translate(text)->block;
    oracle::Statement statement(connection, text);
    for (const auto& [name, value] : parameters) {
        statement.bind(name, value);
    }
    // The header waits for the first step, so a statement that fails prints nothing.
    bool row = statement.step();
    const int columns = block ? 0 : statement.columnCount();
    if (columns > 0) {
        std::vector<std::string> header;
        for (int i = 0; i < columns; ++i) {
            header.push_back(statement.columnName(i));
        }
        printLine(header);
    }
    // Rows stop with the result, or at once when there are no columns.
    for (; row && columns > 0; row = statement.step()) {
        std::vector<std::string> values;
        for (int i = 0; i < columns; ++i) {
            values.push_back(suite::valueText(statement.value(i)));
        }
        printLine(values);
    }
}

void printRows(server::Session& session, const std::string& text, const Parameters& parameters) {
    const server::Result result = session.execute(text, parameters);
    // A statement without result columns prints nothing.
    if (result.columns.empty()) {
        return;
    }
    std::vector<std::string> line;
    for (const server::Column& column : result.columns) {
        line.push_back(column.name);
    }
    printLine(line);
    for (const auto& row : result.rows) {
        line.clear();
        for (const QVariant& value : row) {
            line.push_back(suite::valueText(value));
        }
        printLine(line);
    }
}

}  // namespace

int sqlCommand(const std::vector<std::string>& args) {
    const Arguments arguments(args, {}, {"user", "password", "password-file", "company", "param"},
                              {"param"});
    if (arguments.positional().size() != 2) {
        throw UsageError("sql needs a DIR and one STATEMENT");
    }
    Parameters parameters;
    for (const std::string& param : arguments.values("param")) {
        const size_t equals = param.find('=');
        // An empty name such as "=5", or no '=' at all, is refused.
        if (equals == std::string::npos || equals == 0) {
            throw UsageError("--param needs NAME=VALUE, not \"" + param + "\"");
        }
        std::string name = param.substr(0, equals);
        // Both ":id=5" and "id=5" bind to id, here as a qint64 5.
        if (name[0] == ':') {
            name.erase(0, 1);
        }
        parameters.emplace_back(name, parameterValue(param.substr(equals + 1)));
    }
    // Without --user, the statement runs as suite::kAdministrator, and the company is optional.
    const std::string user = arguments.value("user").value_or(suite::kAdministrator);
    const std::optional<int> company = arguments.number("company", 0, 999999999);
    const std::string& text = arguments.positional()[1];

    const std::string& location = arguments.positional()[0];
    // The password comes after all argument checks, so a bad command line throws before any
    // prompt.
    const std::string password = administratorPassword(arguments, "password");
    if (server::isServerUri(location)) {
        printRows(*suite::openServer(location, user, password, company), text, parameters);
    } else {
        printRows(*suite::open(location, user, password, company), text, parameters);
    }
    return 0;
}

}  // namespace suitedb
