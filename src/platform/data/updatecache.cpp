#include "updatecache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "error.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/statement.h"

namespace data {
namespace {

void write(oracle::Connection& connection, const UpdateSql& update, UpdateSql::Kind kind,
           const UpdateCache::Row& row, const UpdateCache::FieldIndex& fieldIndex) {
    oracle::Statement statement(connection, update.sql(kind).join(QLatin1Char('\n')).toStdString());
    for (const std::string& name : statement.parameterNames()) {
        const QString parameter = QString::fromStdString(name);
        const bool old = parameter.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const QString column = old ? parameter.mid(4) : parameter;
        const int index = fieldIndex(column);
        if (index < 0) {
            throw DataError("Field '" + column.toStdString() +
                            "' of the update statement not found");
        }
        const auto i = static_cast<size_t>(index);
        statement.bind(name, old ? row.asRead().at(i) : row.values.at(i));
    }
    while (statement.step()) {
    }
    if (kind != UpdateSql::Kind::Insert && statement.changes() == 0) {
        throw DataError("Record changed or deleted by another user");
    }
}

}  // namespace

void UpdateCache::Row::restore() {
    if (!original.empty()) {
        values = std::move(original);
        original.clear();
    }
    status = Status::Unchanged;
}

void UpdateCache::reset() {
    deleted_.clear();
    changes_ = 0;
}

void UpdateCache::post(Row& row, std::vector<QVariant> values) {
    if (row.status == Status::New) {
        row.values = std::move(values);
        row.status = Status::Inserted;
        row.order = ++changes_;
    } else if (row.values != values) {
        if (row.original.empty()) {
            row.original = std::move(row.values);
        }
        row.values = std::move(values);
        if (row.status == Status::Unchanged) {
            row.status = Status::Modified;
            row.order = ++changes_;
        }
    }
}

void UpdateCache::remove(Row row) {
    if (row.status != Status::Inserted) {
        row.order = ++changes_;
        deleted_.push_back(std::move(row));
    }
}

bool UpdateCache::pending(const std::vector<Row>& rows) const {
    return !deleted_.empty() || std::any_of(rows.begin(), rows.end(), [](const Row& r) {
        return r.status == Status::Modified || r.status == Status::Inserted;
    });
}

void UpdateCache::apply(oracle::Connection& connection, const UpdateSql* update,
                        const std::vector<Row>& rows, const FieldIndex& fieldIndex) const {
    struct Change {
        quint64 order;
        UpdateSql::Kind kind;
        const Row* row;
    };
    std::vector<Change> changes;
    for (const Row& r : rows) {
        if (r.status == Status::Modified) {
            changes.push_back(Change{r.order, UpdateSql::Kind::Modify, &r});
        } else if (r.status == Status::Inserted) {
            changes.push_back(Change{r.order, UpdateSql::Kind::Insert, &r});
        }
    }
    for (const Row& d : deleted_) {
        changes.push_back(Change{d.order, UpdateSql::Kind::Delete, &d});
    }
    std::sort(changes.begin(), changes.end(),
              [](const Change& a, const Change& b) { return a.order < b.order; });
    for (const Change& c : changes) {
        if (update == nullptr) {
            throw DataError("Cached updates of this dataset have no update object");
        }
        if (update->sends(c.kind)) {
            write(connection, *update, c.kind, *c.row, fieldIndex);
        }
    }
}

void UpdateCache::commit(std::vector<Row>& rows) {
    size_t readAt = 0;
    for (Row& r : rows) {
        if (r.status != Status::New) {
            r.original.clear();
            r.status = Status::Unchanged;
            r.readAt = readAt++;
        }
    }
    deleted_.clear();
}

void UpdateCache::cancel(std::vector<Row>& rows) {
    std::erase_if(rows, [](const Row& r) { return r.status == Status::Inserted; });
    for (Row& r : rows) {
        if (r.status == Status::Modified) {
            r.restore();
        }
    }
    // Rows that stayed keep the order they were read in; the deleted ones go back between them.
    if (!deleted_.empty()) {
        for (Row& row : deleted_) {
            row.restore();
            rows.push_back(std::move(row));
        }
        deleted_.clear();
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.readAt < b.readAt; });
    }
}

}  // namespace data
