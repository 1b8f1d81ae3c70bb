/*
 * Converts a Value into each backend's form: a bound parameter of a NativeStatement for the
 * embedded suite, and a QVariant for the server's copy. insertRows writes a literal list of rows
 * into one table and finishes it.
 */
#include "table_rows.h"

#include "platform/oracle/nativestatement.h"

namespace suite {

void Value::bindTo(oracle::NativeStatement& statement, int index) const {
    switch (kind_) {
        case Kind::Null:
            // A Null value binds SQL NULL at the given 1-based index.
            statement.bindNull(index);
            break;
        case Kind::Integer:
            // The stored long long is passed as int64, so int and long inputs bind the same way.
            statement.bind(index, static_cast<std::int64_t>(integer_));
            break;
        case Kind::Real:
            statement.bind(index, real_);
            break;
        case Kind::Text:
            statement.bind(index, std::string_view(text_));
            break;
        case Kind::Blob:
            statement.bind(index, bytes_);
            break;
    }
}

QVariant Value::toVariant() const {
    switch (kind_) {
        case Kind::Null:
            // Null breaks out to the empty QVariant returned after the switch.
            break;
        case Kind::Integer:
            // fromValue<qint64> keeps all 64 bits rather than narrowing to int.
            return QVariant::fromValue<qint64>(integer_);
        case Kind::Real:
            return QVariant(real_);
        case Kind::Text:
            return QVariant(QString::fromStdString(text_));
        case Kind::Blob:
            return QVariant(bytes_);
    }
    return {};
}

void insertRows(RowWriter& writer, std::string_view table, std::vector<std::string> columns,
                std::initializer_list<std::initializer_list<Value>> rows) {
    // `into` stays open until finish, which keeps the writer's one-table-at-a-time rule.
    const auto into = writer.table(table, std::move(columns));
    for (const auto& row : rows) {
        into->add(row);
    }
    // If add throws, finish is never reached and the table's keys are not advanced.
    into->finish();
}

}  // namespace suite
