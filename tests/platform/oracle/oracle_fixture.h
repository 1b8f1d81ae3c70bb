#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/oracle/connection.h"
#include "platform/oracle/error.h"
#include "platform/oracle/statement.h"

namespace oracle::testing {

/// A fresh database in a temporary directory: a main file and the schemas NORVA and NORVA_PDV.
class OracleTest : public ::testing::Test {
protected:
    OracleTest() { connection = oracle::Connection::open(options(true)); }

    Connection::Options options(bool create) const {
        Connection::Options result;
        result.mainFile = path("main.db");
        result.schemas = {{"NORVA", path("norva.db")}, {"NORVA_PDV", path("norva_pdv.db")}};
        result.create = create;
        return result;
    }
    std::filesystem::path path(const char* file) const {
        return std::filesystem::path(dir.path().toStdString()) / file;
    }

    /// The first column of the first row (invalid QVariant for NULL or no row).
    QVariant scalar(std::string_view sql, const std::map<std::string, QVariant>& binds = {}) {
        return scalarOn(*connection, sql, binds);
    }
    static QVariant scalarOn(Connection& on, std::string_view sql,
                             const std::map<std::string, QVariant>& binds = {}) {
        Statement statement(on, sql);
        for (const auto& [name, value] : binds) {
            statement.bind(name, value);
        }
        return statement.step() ? statement.value(0) : QVariant();
    }

    /// The text of the Error `action` throws; fails the test when it throws none.
    static std::string failure(const std::function<void()>& action) {
        try {
            action();
        } catch (const oracle::Error& error) {
            return error.what();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    QTemporaryDir dir;
    std::unique_ptr<Connection> connection;
};

}  // namespace oracle::testing

namespace oracle::testing {

/// A value as "NULL", "int:2", "real:1.5", "text:abc" or "blob:<hex>", so tables of cases
/// compare type and value at once.
inline std::string render(const QVariant& value) {
    if (!value.isValid()) {
        return "NULL";
    }
    switch (value.typeId()) {
        case QMetaType::LongLong:
            return "int:" + std::to_string(value.toLongLong());
        case QMetaType::Double:
            return "real:" + QString::number(value.toDouble(), 'g', 17).toStdString();
        case QMetaType::QString:
            return "text:" + value.toString().toStdString();
        case QMetaType::QByteArray:
            return "blob:" + value.toByteArray().toHex().toStdString();
        default:
            return std::string("unexpected ") + value.typeName();
    }
}

}  // namespace oracle::testing
