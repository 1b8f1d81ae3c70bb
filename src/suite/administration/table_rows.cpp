#include "table_rows.h"

namespace suite {

void Value::bindTo(oracle::NativeStatement& statement, int index) const {
    switch (kind_) {
        case Kind::Null:
            statement.bindNull(index);
            break;
        case Kind::Integer:
            statement.bind(index, static_cast<std::int64_t>(integer_));
            break;
        case Kind::Real:
            statement.bind(index, real_);
            break;
        case Kind::Text:
            statement.bind(index, std::string_view(text_));
            break;
    }
}

void insertRows(sqlite3* db, std::string_view sql,
                std::initializer_list<std::initializer_list<Value>> rows) {
    oracle::NativeStatement insert(db, sql);
    for (const auto& row : rows) {
        int index = 0;
        for (const Value& value : row) {
            value.bindTo(insert, ++index);
        }
        insert.run();
    }
}

}  // namespace suite
