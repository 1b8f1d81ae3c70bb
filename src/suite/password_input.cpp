/*
 * Reads a password from the command line, a file, the environment or the terminal, and refuses
 * empty or blank ones. givenPassword tries the non-interactive sources in turn; promptPassword
 * reads the terminal with echo turned off by an EchoOff for as long as it lives.
 */
#include "password_input.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <system_error>

namespace suite {
namespace {

// Only whitespace counts as blank; a password with surrounding spaces is returned as given.
std::string requireNotBlank(std::string password, const std::string& source) {
    if (password.find_first_not_of(" \t\r\n") == std::string::npos) {
        throw std::runtime_error("the password from " + source + " is empty or blank");
    }
    return password;
}

// An empty file passes here as an empty line and is then refused as blank; the trailing CR of a
// CRLF file is dropped.
std::string firstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || (!std::getline(in, line) && !in.eof())) {
        throw std::runtime_error("cannot read the password file " + file + ": " +
                                 std::generic_category().message(errno));
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

// Turns the terminal's echo off for its lifetime.
class EchoOff final {
public:
    // When standard input is no terminal, tcgetattr fails, ok_ stays false, and neither
    // constructor nor destructor touches the terminal.
    EchoOff() : ok_(tcgetattr(STDIN_FILENO, &saved_) == 0) {
        if (ok_) {
            termios quiet = saved_;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
    }
    ~EchoOff() {
        if (ok_) {
            tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved_{};
    bool ok_;
};

}  // namespace

std::optional<std::string> givenPassword(const std::optional<std::string>& option,
                                         const std::optional<std::string>& file, bool environment) {
    if (option) {
        return requireNotBlank(*option, "the command line");
    }
    if (file) {
        return requireNotBlank(firstLine(*file), *file);
    }
    // The variable is read either way but used only when environment is true.
    if (const char* variable = std::getenv(kPasswordVariable); environment && variable) {
        return requireNotBlank(variable, kPasswordVariable);
    }
    return std::nullopt;
}

std::optional<std::string> promptPassword(const std::string& prompt) {
    if (isatty(STDIN_FILENO) == 0) {
        return std::nullopt;
    }
    std::string line;
    {
        // Echo goes off before the prompt shows: what is typed after it must not be dropped.
        const EchoOff quiet;
        std::cerr << prompt << std::flush;
        std::getline(std::cin, line);
    }
    // Ends the prompt's line, since the Enter key was not echoed.
    std::cerr << '\n';
    return requireNotBlank(line, "the terminal");
}

}  // namespace suite
