#pragma once

#include <stdexcept>
#include <string>

namespace data {

/// A misuse of a dataset or field (wrong state, unknown field, a value that does not convert).
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A modify or delete refused because another session changed or deleted the row since this
/// dataset read it: writing would overwrite (or remove) what that session wrote. The text is for
/// support; screens tell users in their own words.
class RecordConflict : public DataError {
public:
    enum class Reason { Changed, Deleted };

    explicit RecordConflict(Reason reason)
        : DataError(reason == Reason::Changed ? "Record changed by another user since it was read"
                                              : "Record deleted by another user since it was read"),
          reason_(reason) {}

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

}  // namespace data
