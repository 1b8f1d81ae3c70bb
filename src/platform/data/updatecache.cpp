/*
 * Holds back a dataset's posted changes and writes them with an UpdateSql's statements on an
 * oracle::Connection. post and remove give each change the next value of the counter changes_.
 * Changed and inserted rows keep their status in the caller's row list, while deleted rows wait in
 * deleted_. apply sorts every pending change by that number and writes it, first running the lock
 * statement for a modify or delete when one is given. After the writes, commit marks the rows as
 * read and cancel restores them instead.
 */
#include "updatecache.h"

#include <algorithm>
#include <string>
#include <utility>

#include "datetime.h"
#include "error.h"
#include "field.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/statement.h"

namespace data {
namespace {

QString text(const UpdateSql& update, UpdateSql::Kind kind) {
    return update.sql(kind).join(QLatin1Char('\n'));
}

// Throws DataError naming the statement kind ("update" or "lock") when the lookup returns null, so
// an unknown name fails before anything is bound or compared.
const Field& fieldNamed(const UpdateCache::FieldLookup& fieldOf, const QString& column,
                        const char* statement) {
    const Field* field = fieldOf(column);
    if (field == nullptr) {
        throw DataError("Field '" + column.toStdString() + "' of the " + statement +
                        " statement not found");
    }
    return *field;
}

// A parameter starting with OLD_ in any case, e.g. old_ID, looks up field ID and takes the value
// as read; any other name takes the current value. The field's index picks the slot, and at()
// throws when the row is shorter.
void bind(oracle::Statement& statement, const UpdateCache::Row& row,
          const UpdateCache::FieldLookup& fieldOf) {
    for (const std::string& name : statement.parameterNames()) {
        const QString parameter = QString::fromStdString(name);
        const bool old = parameter.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const auto i = static_cast<size_t>(
            fieldNamed(fieldOf, old ? parameter.mid(4) : parameter, "update").index());
        statement.bind(name, old ? row.asRead().at(i) : row.values.at(i));
    }
}

// One value as the database holds it and as the dataset read it: numbers as the field shows
// them (a server may hand a number back in another type), dates to the second, '' as null.
bool same(const Field& field, const QVariant& stored, const QVariant& asRead) {
    const QVariant a = field.convert(stored);
    const QVariant b = field.convert(asRead);
    // Both null counts as equal and one null as changed, before any comparison by field class.
    if (a.isNull() || b.isNull()) {
        return a.isNull() == b.isNull();
    }
    switch (field.fieldClass()) {
        case FieldClass::Float:
        case FieldClass::Integer:
            // The two numbers match whenever field.textOf renders them alike, whatever type each
            // arrived in.
            return field.textOf(a) == field.textOf(b);
        case FieldClass::DateTime:
            return datetime::toIso(a.toDateTime()) == datetime::toIso(b.toDateTime());
        default:
            return a == b;
    }
}

// The row must still be as this dataset read it, or the write would undo another session's.
void requireAsRead(oracle::Connection& connection, const UpdateSql& update,
                   const UpdateCache::Row& row, const UpdateCache::FieldLookup& fieldOf) {
    // No row back means no row matches the values as read, so it counts as deleted.
    oracle::Statement statement(connection, text(update, UpdateSql::Kind::Lock).toStdString());
    bind(statement, row, fieldOf);
    if (!statement.step()) {
        throw RecordConflict(RecordConflict::Reason::Deleted);
    }
    // Only the first returned row is compared, and each column must name a field. The first
    // differing value throws Changed before the modify or delete is sent.
    for (int c = 0; c < statement.columnCount(); ++c) {
        const Field& field =
            fieldNamed(fieldOf, QString::fromStdString(statement.columnName(c)), "lock");
        if (!same(field, statement.value(c), row.asRead().at(static_cast<size_t>(field.index())))) {
            throw RecordConflict(RecordConflict::Reason::Changed);
        }
    }
}

void write(oracle::Connection& connection, const UpdateSql& update, UpdateSql::Kind kind,
           const UpdateCache::Row& row, const UpdateCache::FieldLookup& fieldOf) {
    // An insert has no stored row to compare, and a lock statement made only of comments is
    // skipped.
    if (kind != UpdateSql::Kind::Insert && update.sends(UpdateSql::Kind::Lock)) {
        requireAsRead(connection, update, row, fieldOf);
    }
    oracle::Statement statement(connection, text(update, kind).toStdString());
    bind(statement, row, fieldOf);
    while (statement.step()) {
    }
    // The statement finds the row by its values as read: none found, it is gone.
    if (kind != UpdateSql::Kind::Insert && statement.changes() == 0) {
        throw RecordConflict(RecordConflict::Reason::Deleted);
    }
}

}  // namespace

// Only a row that a post changed kept its values apart. Status returns to Unchanged either way,
// while order and readAt stay.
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

// Posting equal values changes nothing. original keeps the first values as read through later
// posts. Only an Unchanged row takes a new order number, so posts to A, then B, then A again leave
// A at 1 and B at 2.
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

// Taken by value, so the caller can drop the row from its list. An Inserted row was never written
// and is forgotten; any other row waits here with the next order number.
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

// Holds pointers into rows and deleted_, so neither may change until the writes end. Sorting by
// order replays the changes as they were made.
void UpdateCache::apply(oracle::Connection& connection, const UpdateSql* update,
                        const std::vector<Row>& rows, const FieldLookup& fieldOf) const {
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
        // A missing update object matters only when there is something to write.
        if (update == nullptr) {
            throw DataError("Cached updates of this dataset have no update object");
        }
        // A kind whose statement is only comments stays a change in memory.
        if (update->sends(c.kind)) {
            write(connection, *update, c.kind, *c.row, fieldOf);
        }
    }
}

// Renumbers readAt over the kept rows in their present order, e.g. kept, inserted, kept become 0,
// 1, 2. A later cancel then places restored deletions by these positions. changes_ is not reset.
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
        // Deleted rows are appended and put back by readAt. Where readAt ties, the stable sort
        // keeps list rows ahead of restored ones.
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
