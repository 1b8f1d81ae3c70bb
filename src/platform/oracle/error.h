#pragma once

#include <stdexcept>
#include <string>

namespace oracle {

/// A failure of the database: its text reads like the server's (ORA-nnnnn: ...) where the suite
/// relies on it. `code` is the SQLite result code, or 0 for failures of our own.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int code = 0)
        : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }

private:
    int code_;
};

/// A statement the translator cannot turn into SQLite; the text names the token.
class TranslationError : public Error {
public:
    explicit TranslationError(const std::string& message) : Error(message) {}
};

}  // namespace oracle
