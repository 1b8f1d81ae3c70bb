/*
 * Keeps every live Database in a process-wide registry so that datasets can find theirs by name.
 * Each holds a connection that is either adopted from a handle or opened on first use through the
 * login function. It also tracks the datasets open on it, so closing the database closes them
 * first.
 */
#include "database.h"

#include <algorithm>

#include "dataset.h"
#include "error.h"
#include "platform/oracle/connection.h"
#include "platform/oracle/error.h"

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
    // Datasets still attached lose their pointer here, so their own later close or destruction
    // does not call back into this object.
    for (DataSet* dataSet : dataSets_) {
        dataSet->database_ = nullptr;
    }
    std::erase(registry(), this);
}

Database* Database::find(const QString& databaseName) {
    for (Database* database : registry()) {
        // When two databases share a name, the one constructed first wins.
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
        // Without an adopted connection or a login function there is nothing to open, so every use
        // fails until one of them is set.
        if (!login_) {
            throw DataError("Database " + name_.toStdString() + " has no connection");
        }
        connection_ = login_(params_);
    }
    return *connection_;
}

void Database::closeDataSets() {
    // Closing a dataset may run its handlers, which may open or close others: work on a copy.
    const std::vector<DataSet*> open = dataSets_;
    for (DataSet* dataSet : open) {
        dataSet->close();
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

void Database::attach(DataSet* dataSet) {
    if (std::find(dataSets_.begin(), dataSets_.end(), dataSet) == dataSets_.end()) {
        dataSets_.push_back(dataSet);
    }
}

void Database::detach(DataSet* dataSet) {
    std::erase(dataSets_, dataSet);
}

}  // namespace data
