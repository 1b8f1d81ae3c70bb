#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parameterlist.h"

struct sqlite3;

namespace oracle {
class Connection;
}

namespace data {

class DataSet;

/// The alias of the connection every statement of the library runs on.
inline constexpr char kDataBase[] = "Data_Base";

/// The one connection of the library, found by its database name compared without regard to
/// case. It either adopts a connection somebody else opened (never closing it) or logs in by
/// itself, on first use, with its parameters.
class Database final : public QObject {
    Q_OBJECT
public:
    /// Opens a connection from the parameters (server, user, password ...); throws on failure.
    using Login = std::function<std::unique_ptr<oracle::Connection>(const ParameterList&)>;

    explicit Database(const QString& databaseName, QObject* parent = nullptr);
    ~Database() override;

    /// The database whose name matches, ignoring letter case; null when none.
    static Database* find(const QString& databaseName);

    const QString& databaseName() const { return name_; }
    ParameterList& params() { return params_; }
    const ParameterList& params() const { return params_; }
    void setLogin(Login login) { login_ = std::move(login); }
    /// The server's packages, so statements of an adopted connection call them (SCHEMA.PACKAGE).
    void setPackages(std::set<std::string> packages) { packages_ = std::move(packages); }

    /// Closes first; then a null handle leaves the connection closed and any other is adopted.
    /// Throws "Database handle owned by a different session" for a foreign handle.
    void setHandle(sqlite3* handle);
    /// The adopted or own handle; null while closed.
    sqlite3* handle() const;
    bool connected() const { return connection_ != nullptr; }
    /// The open connection, logging in first when none is open. Throws on a failed login.
    oracle::Connection& connection();

    /// Closes every dataset attached, then the connection (an adopted one is only released).
    void close();
    void closeDataSets();

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

private:
    friend class DataSet;
    void attach(DataSet* dataSet);
    void detach(DataSet* dataSet);

    QString name_;
    ParameterList params_;
    Login login_;
    std::set<std::string> packages_;
    std::unique_ptr<oracle::Connection> connection_;
    std::vector<DataSet*> dataSets_;
};

}  // namespace data
