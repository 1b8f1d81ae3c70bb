/*
 * Implements RowWriter for a server suite. Each ServerTableRows opens a server::CopyIn on
 * construction and streams its rows through it. finish ends the copy and then moves each identity
 * column's sequence past the largest value written. largest reads MAX directly. Table and column
 * names are spliced unquoted into the SQL text, so they must be valid identifiers as written.
 */
#include <QVariant>
#include <optional>

#include "platform/server/copy_in.h"
#include "platform/server/session.h"
#include "table_rows.h"

namespace suite {
namespace {

class ServerTableRows final : public TableRows {
public:
    ServerTableRows(server::Session& session, std::string_view table,
                    const std::vector<std::string>& columns)
        : session_(session), table_(table), copy_(session, table, columns) {}

    // values_ is a buffer reused for every row. The row's length is not checked here against the
    // columns named.
    void add(std::initializer_list<Value> row) override {
        values_.clear();
        for (const Value& value : row) {
            values_.push_back(value.toVariant());
        }
        copy_.add(values_);
    }

    // Rows written with their own keys leave the identity behind them: it moves past the
    // largest, as the embedded suite's rowid does by itself.
    void finish() override {
        // The copy is ended first, because a connection in COPY IN cannot run other statements,
        // and MAX must see the rows just written.
        copy_.finish();
        // A non-empty attidentity marks an identity column, and dropped columns are excluded. The
        // cast to regclass resolves the SCHEMA.TABLE text.
        const server::Result identities = session_.executeNative(
            "SELECT attname FROM pg_attribute WHERE attrelid = $1::regclass"
            " AND attidentity <> '' AND NOT attisdropped",
            {QString::fromStdString(table_)});
        for (const auto& row : identities.rows) {
            const std::string column = row[0].toString().toStdString();
            // With true, the next generated value is MAX+1. An empty table yields no row, so its
            // sequence stays as it was.
            session_.executeNative(
                "SELECT setval(pg_get_serial_sequence($1, $2), m, true) FROM"
                " (SELECT MAX(" +
                    column + ") m FROM " + table_ + ") t WHERE m IS NOT NULL",
                {QString::fromStdString(table_), QString::fromStdString(column)});
        }
    }

private:
    server::Session& session_;
    std::string table_;
    server::CopyIn copy_;
    std::vector<QVariant> values_;
};

class ServerRows final : public RowWriter {
public:
    explicit ServerRows(server::Session& session) : session_(session) {}

    std::unique_ptr<TableRows> table(std::string_view table,
                                     std::vector<std::string> columns) override {
        return std::make_unique<ServerTableRows>(session_, table, columns);
    }

    std::int64_t largest(std::string_view table, std::string_view column) override {
        // COALESCE turns the NULL MAX of an empty table into 0, which callers add 1 to.
        const server::Result result = session_.executeNative(
            "SELECT COALESCE(MAX(" + std::string(column) + "), 0) FROM " + std::string(table));
        // at() throws when the result unexpectedly has no row or column.
        return result.rows.at(0).at(0).toLongLong();
    }

private:
    server::Session& session_;
};

}  // namespace

std::unique_ptr<RowWriter> serverRows(server::Session& session) {
    return std::make_unique<ServerRows>(session);
}

}  // namespace suite
