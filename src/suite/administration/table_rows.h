#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/oracle/nativestatement.h"

namespace suite {

/// One column value of a data table written in code: NULL, a number or a text.
class Value {
public:
    Value(std::nullptr_t) {}
    Value(int number) : kind_(Kind::Integer), integer_(number) {}
    Value(long long number) : kind_(Kind::Integer), integer_(number) {}
    Value(double number) : kind_(Kind::Real), real_(number) {}
    Value(const char* text) : kind_(Kind::Text), text_(text) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}

    void bindTo(oracle::NativeStatement& statement, int index) const;

private:
    enum class Kind { Null, Integer, Real, Text };
    Kind kind_ = Kind::Null;
    long long integer_ = 0;
    double real_ = 0;
    std::string text_;
};

/// Runs an INSERT once per row, binding each row's values in order.
void insertRows(sqlite3* db, std::string_view sql,
                std::initializer_list<std::initializer_list<Value>> rows);

}  // namespace suite
