#pragma once

#include <QVariant>
#include <string>
#include <string_view>
#include <vector>

namespace server {

class Session;

/// Rows sent to one table with COPY ... FROM STDIN, for loading many rows at once. Values are
/// written as parameters are (parameterText); `finish` ends the copy and reports the server's
/// failure. A copy not finished is abandoned when it goes.
class CopyIn final {
public:
    /// Starts the copy into `table` (SCHEMA.TABLE) of `columns`. Throws oracle::Error.
    CopyIn(Session& session, std::string_view table, const std::vector<std::string>& columns);
    ~CopyIn();
    CopyIn(const CopyIn&) = delete;
    CopyIn& operator=(const CopyIn&) = delete;

    void add(const std::vector<QVariant>& row);
    /// Sends what is left and ends the copy; returns the rows copied. Throws oracle::Error.
    long long finish();

private:
    void flush();

    Session& session_;
    std::string buffer_;
    bool open_ = true;
};

}  // namespace server
