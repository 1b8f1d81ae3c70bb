#pragma once

#include <QByteArray>
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace oracle {

/// One SQLite statement prepared as written (no translation): the layer's own bookkeeping, the
/// suite's schema work, packages and bulk loads. Binds by position, starting at 1. Throws Error
/// with the server's text for SQLite's failures.
class NativeStatement final {
public:
    NativeStatement(sqlite3* db, std::string_view sql);
    ~NativeStatement();
    NativeStatement(const NativeStatement&) = delete;
    NativeStatement& operator=(const NativeStatement&) = delete;

    NativeStatement& bind(int index, std::int64_t value);
    NativeStatement& bind(int index, int value) { return bind(index, std::int64_t{value}); }
    NativeStatement& bind(int index, double value);
    NativeStatement& bind(int index, std::string_view text);
    NativeStatement& bind(int index, const char* text) {
        return bind(index, std::string_view(text));
    }
    NativeStatement& bind(int index, const QByteArray& blob);
    NativeStatement& bindNull(int index);

    /// Runs to the next row; false when done.
    bool step();
    /// Runs a statement that returns no rows, then resets it for the next use.
    void run();
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    /// The column's value, valid until the next step or reset.
    sqlite3_value* value(int column) const;
    /// True when the text held no statement, only blanks or comments.
    bool empty() const { return stmt_ == nullptr; }

private:
    [[noreturn]] void fail() const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace oracle
