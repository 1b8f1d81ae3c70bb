/*
 * Runs a statement on the query's database, binds its named parameters, and loads every returned
 * row into the dataset in one pass. setSql renews the parameter list from the statement's tokens;
 * open builds one field per column on the first row, reads each value through read, which takes
 * typed values straight from the row and converts the rest, and hands the rows to setRows. refresh
 * closes and reopens, then finds its old record again by key; execSql runs a statement for its
 * effect and keeps its changed-row count.
 */
#include "query.h"

#include <algorithm>
#include <utility>

#include "database.h"
#include "datetime.h"
#include "error.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"
#include "platform/oracle/statement.h"

namespace data {
namespace {

// The parameter names of a statement, each once, in order, as written.
std::vector<QString> parameterNames(const QString& text) {
    std::vector<QString> names;
    try {
        for (const oracle::Token& token : oracle::tokenize(text.toStdString())) {
            if (token.kind != oracle::TokenKind::Parameter) {
                continue;
            }
            // Drops the token's first character, keeping the rest of the name as written.
            const QString name = QString::fromStdString(token.text.substr(1));
            // Names are compared ignoring case, so ":Id" then ":ID" give one parameter, spelled as
            // it first appeared.
            if (std::none_of(names.begin(), names.end(), [&](const QString& n) {
                    return n.compare(name, Qt::CaseInsensitive) == 0;
                })) {
                names.push_back(name);
            }
        }
    } catch (const oracle::TranslationError&) {
        // A statement that does not tokenize fails on open, with the translator's message.
    }
    return names;
}

}  // namespace

Query::Query(QObject* parent) : DataSet(parent) {}

void Query::setSql(const QStringList& lines) {
    // Closing first keeps the rows of the old statement from outliving it.
    close();
    sql_ = lines;
    // A parameter the new statement still names keeps its value, so a statement rewritten for
    // an ordering or a search reopens on the same values.
    std::vector<Param> previous = std::move(params_);
    // Clearing puts the moved-from vector back in a known empty state before refilling it.
    params_.clear();
    for (const QString& name : parameterNames(sqlText())) {
        // A name the old statement did not have starts as null.
        QVariant value;
        for (const Param& p : previous) {
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
                value = p.value;
                break;
            }
        }
        params_.push_back(Param{name, value});
    }
}

void Query::addSql(const QString& line) {
    // Goes through setSql, so adding a line also closes the query and renews the parameters.
    QStringList lines = sql_;
    lines.append(line);
    setSql(lines);
}

void Query::setParamValue(int index, const QVariant& value) {
    // An index outside the list throws std::out_of_range from at().
    params_.at(static_cast<size_t>(index)).value = value;
}

void Query::setParam(const QString& name, const QVariant& value) {
    for (Param& p : params_) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            p.value = value;
            return;
        }
    }
    throw DataError("Parameter '" + name.toStdString() + "' not found");
}

QVariant Query::param(const QString& name) const {
    for (const Param& p : params_) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) {
            return p.value;
        }
    }
    throw DataError("Parameter '" + name.toStdString() + "' not found");
}

QVariant Query::read(const oracle::Statement& statement, int column, FieldClass fieldClass) {
    // Values already of their field's class come straight from the row (most of them, and the
    // reason a large list opens quickly); the rest go through the general conversion below.
    using Storage = oracle::Statement::Storage;
    // Values stored in their field's own class are returned without the general conversion below;
    // for example an integer column read into a Float field becomes a double directly.
    switch (statement.storage(column)) {
        case Storage::Null:
            return {};
        case Storage::Integer:
            if (fieldClass == FieldClass::Float) {
                return static_cast<double>(statement.integerValue(column));
            }
            if (fieldClass == FieldClass::Integer) {
                return statement.integerValue(column);
            }
            break;
        case Storage::Float:
            if (fieldClass == FieldClass::Float) {
                return statement.floatValue(column);
            }
            break;
        case Storage::Text:
            if (fieldClass == FieldClass::String || fieldClass == FieldClass::Memo) {
                return statement.textValue(column);
            }
            break;
        case Storage::Blob:
            if (fieldClass == FieldClass::Blob) {
                return statement.blobValue(column);
            }
            break;
    }
    QVariant value = statement.value(column);
    if (value.isNull()) {
        return {};
    }
    switch (fieldClass) {
        case FieldClass::Float:
            return value.toDouble();
        case FieldClass::Integer:
            return value.toLongLong();
        case FieldClass::DateTime: {
            const QDateTime dt = datetime::fromIso(value.toString());
            // Text that is not an ISO date-time is kept as read rather than becoming an invalid
            // date.
            return dt.isValid() ? QVariant(dt) : value;
        }
        case FieldClass::String:
        case FieldClass::Memo:
            return value.typeId() == QMetaType::QString ? value : QVariant(value.toString());
        case FieldClass::Blob:
            return value.toByteArray();
    }
    return value;
}

void Query::bindParams(oracle::Statement& statement) const {
    for (const Param& p : params_) {
        // Each distinct name is bound once, covering every place the statement uses it.
        statement.bind(p.name.toStdString(), p.value);
    }
}

void Query::open() {
    // An open query is not read again; refresh closes first for that.
    if (active()) {
        return;
    }
    Database& db = database();
    oracle::Statement statement(db.connection(), sqlText().toStdString());
    bindParams(statement);
    std::vector<Row> rows;
    const int columns = statement.columnCount();
    std::vector<FieldClass> classes;
    bool first = true;
    while (statement.step()) {
        // Fields are built on the first row because an expression column takes its class from that
        // row's value; the classes are then cached so each later value skips the field lookup.
        if (first) {
            buildFields(statement);
            for (int c = 0; c < columns; ++c) {
                classes.push_back(field(c).fieldClass());
            }
            first = false;
        }
        Row row;
        row.values.reserve(static_cast<size_t>(fieldCount()));
        for (int c = 0; c < columns; ++c) {
            row.values.push_back(read(statement, c, classes[static_cast<size_t>(c)]));
        }
        // Gives each row one slot per field, with null in any slot past the statement's columns.
        row.values.resize(static_cast<size_t>(fieldCount()));
        // The position at which the row was read, 0 for the first.
        row.readAt = rows.size();
        rows.push_back(std::move(row));
    }
    // With no rows the fields are still built, so an empty result keeps its columns.
    if (first) {
        buildFields(statement);
    }
    setRows(db, std::move(rows));
}

bool Query::refresh() {
    std::vector<std::pair<QString, QVariant>> key;
    // Without an update object or a current record there is no key, and refresh only reopens.
    if (updateObject() != nullptr && recNo() >= 0) {
        for (const QString& name : updateObject()->keyFields()) {
            if (const Field* f = findField(name)) {
                // The value as read, so a key edited but not applied still finds the stored row.
                key.emplace_back(name, f->oldValue());
            }
        }
    }
    // Closing drops any change not applied before the rows are read again.
    close();
    open();
    if (key.empty()) {
        return false;
    }
    for (int row = 0; row < recordCount(); ++row) {
        // The first row whose every key field equals the saved value wins: with key ID = 7, the
        // cursor goes to the first row whose ID is 7.
        if (std::all_of(key.begin(), key.end(), [&](const auto& k) {
                const Field* f = findField(k.first);
                return f != nullptr && valueAt(row, f->index()) == k.second;
            })) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

// An expression column takes its class from the first row's value.
void Query::buildFields(oracle::Statement& statement) {
    std::vector<std::unique_ptr<Field>> fields;
    const int columns = statement.columnCount();
    for (int c = 0; c < columns; ++c) {
        const QString declared = QString::fromStdString(statement.columnDeclaredType(c));
        const FieldClass fieldClass = fieldClassOf(declared, statement.value(c));
        fields.push_back(
            std::make_unique<Field>(*this, c, QString::fromStdString(statement.columnName(c)),
                                    fieldClass, FieldKind::Data, fieldSizeOf(declared)));
    }
    setFields(std::move(fields));
}

void Query::execSql() {
    oracle::Statement statement(database().connection(), sqlText().toStdString());
    bindParams(statement);
    // Steps until the statement is done, discarding any rows, so the change count is complete.
    while (statement.step()) {
    }
    rowsAffected_ = statement.changes();
}

}  // namespace data
