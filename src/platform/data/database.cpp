#include "database.h"

#include <algorithm>

#include "error.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/error.h"
#include "query.h"

namespace data {
namespace {
std::vector<Database*>& registry() {
    static std::vector<Database*> databases;
    return databases;
}
}  // namespace

Database::Database(const QString& databaseName, QObject* parent)
    : QObject(parent), name_(databaseName) {
    registry().push_back(this);
}

Database::~Database() {
    close();
    for (Query* query : queries_) {
        query->database_ = nullptr;
    }
    std::erase(registry(), this);
}

Database* Database::find(const QString& databaseName) {
    for (Database* database : registry()) {
        if (database->name_.compare(databaseName, Qt::CaseInsensitive) == 0) {
            return database;
        }
    }
    return nullptr;
}

void Database::setHandle(sqlite3* handle) {
    close();
    if (handle != nullptr) {
        connection_ = oracle::Connection::adopt(handle, packages_);
    }
}

sqlite3* Database::handle() const {
    return connection_ ? connection_->handle() : nullptr;
}

oracle::Connection& Database::connection() {
    if (!connection_) {
        if (!login_) {
            throw DataError("Database " + name_.toStdString() + " has no connection");
        }
        connection_ = login_(params_);
    }
    return *connection_;
}

void Database::closeDataSets() {
    // Closing a query may run its handlers, which may open or close others: work on a copy.
    const std::vector<Query*> open = queries_;
    for (Query* query : open) {
        query->close();
    }
}

void Database::close() {
    closeDataSets();
    connection_.reset();
}

void Database::startTransaction() {
    connection().begin();
}
void Database::commit() {
    connection().commit();
}
void Database::rollback() {
    connection().rollback();
}
bool Database::inTransaction() const {
    return connection_ && connection_->inTransaction();
}

void Database::attach(Query* query) {
    if (std::find(queries_.begin(), queries_.end(), query) == queries_.end()) {
        queries_.push_back(query);
    }
}

void Database::detach(Query* query) {
    std::erase(queries_, query);
}

}  // namespace data
