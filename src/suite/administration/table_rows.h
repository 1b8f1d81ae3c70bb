#pragma once

#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace oracle {
class NativeStatement;
}
namespace server {
class Session;
}

// Rows of the suite's tables written in code (reference, demo and volume data), the same on an
// embedded and on a server suite.
namespace suite {

/// One column value: NULL, a number, a text or a blob.
class Value {
public:
    Value(std::nullptr_t) {}
    Value(int number) : kind_(Kind::Integer), integer_(number) {}
    Value(long number) : kind_(Kind::Integer), integer_(number) {}
    Value(long long number) : kind_(Kind::Integer), integer_(number) {}
    Value(double number) : kind_(Kind::Real), real_(number) {}
    Value(const char* text) : kind_(Kind::Text), text_(text) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(QByteArray bytes) : kind_(Kind::Blob), bytes_(std::move(bytes)) {}

    void bindTo(oracle::NativeStatement& statement, int index) const;
    QVariant toVariant() const;

private:
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind kind_ = Kind::Null;
    long long integer_ = 0;
    double real_ = 0;
    std::string text_;
    QByteArray bytes_;
};

/// The rows being written into one table, in the order given.
class TableRows {
public:
    virtual ~TableRows() = default;
    /// One row, its values in the order of the columns named. Throws oracle::Error.
    virtual void add(std::initializer_list<Value> row) = 0;
    /// Ends the table's rows; a table's generated keys go on after the largest written.
    virtual void finish() = 0;
};

/// A suite being filled. One table's rows at a time: finish one before starting the next.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    /// Starts rows of `table` (SCHEMA.TABLE) naming `columns`.
    virtual std::unique_ptr<TableRows> table(std::string_view table,
                                             std::vector<std::string> columns) = 0;
    /// The largest value in the column, 0 for an empty table.
    virtual std::int64_t largest(std::string_view table, std::string_view column) = 0;
};

/// Writes into an embedded suite's connection (one INSERT per row).
std::unique_ptr<RowWriter> embeddedRows(sqlite3* db);
/// Writes into a server suite (COPY).
std::unique_ptr<RowWriter> serverRows(server::Session& session);

/// Writes the rows into the table.
void insertRows(RowWriter& writer, std::string_view table, std::vector<std::string> columns,
                std::initializer_list<std::initializer_list<Value>> rows);

}  // namespace suite
