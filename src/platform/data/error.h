#pragma once

#include <stdexcept>
#include <string>

namespace data {

/// A misuse of a dataset or field (wrong state, unknown field, a value that does not convert).
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace data
