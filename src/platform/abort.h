#pragma once

#include <exception>

namespace platform {

/// The silent abort: ends an operation after a rule has already told the user. Nothing ever
/// reports it.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace platform
