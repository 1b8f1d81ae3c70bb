/*
 * Implements RowWriter directly on an open SQLite handle. table prepares one INSERT for the named
 * columns, each add binds a row's values in column order and runs that INSERT, and largest reads a
 * column's maximum.
 */
#include "platform/oracle/nativestatement.h"
#include "table_rows.h"

namespace suite {
namespace {

// For table T and columns {A, B}, this builds INSERT INTO T (A, B) VALUES (?, ?).
std::string insertSql(std::string_view table, const std::vector<std::string>& columns) {
    std::string names;
    std::string marks;
    for (const std::string& column : columns) {
        names += (names.empty() ? "" : ", ") + column;
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + std::string(table) + " (" + names + ") VALUES (" + marks + ")";
}

class EmbeddedTableRows final : public TableRows {
public:
    EmbeddedTableRows(sqlite3* db, std::string_view table, const std::vector<std::string>& columns)
        : insert_(db, insertSql(table, columns)) {}

    // Parameters are numbered from 1, so values go to columns by position, in the order the table
    // call named them.
    void add(std::initializer_list<Value> row) override {
        int index = 0;
        for (const Value& value : row) {
            value.bindTo(insert_, ++index);
        }
        insert_.run();
    }
    // Keys come from the rowid, which always goes on after the largest.
    void finish() override {}

private:
    oracle::NativeStatement insert_;
};

class EmbeddedRows final : public RowWriter {
public:
    explicit EmbeddedRows(sqlite3* db) : db_(db) {}

    std::unique_ptr<TableRows> table(std::string_view table,
                                     std::vector<std::string> columns) override {
        return std::make_unique<EmbeddedTableRows>(db_, table, columns);
    }

    std::int64_t largest(std::string_view table, std::string_view column) override {
        oracle::NativeStatement query(
            db_, "SELECT IFNULL(MAX(" + std::string(column) + "), 0) FROM " + std::string(table));
        // IFNULL turns the NULL that MAX gives on an empty table into 0.
        return query.step() ? query.integer(0) : 0;
    }

private:
    sqlite3* db_;
};

}  // namespace

std::unique_ptr<RowWriter> embeddedRows(sqlite3* db) {
    return std::make_unique<EmbeddedRows>(db);
}

}  // namespace suite
