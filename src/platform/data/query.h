#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

#include "dataset.h"

namespace oracle {
class Statement;
}

namespace data {

/// A statement on a named database, its parameters, and the rows it returned as a dataset.
class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);

    // The statement, a list of lines; changing it closes the query and renews the parameters,
    // keeping the values of those the new statement still names.
    const QStringList& sql() const { return sql_; }
    void setSql(const QStringList& lines);
    void addSql(const QString& line);
    void clearSql() { setSql({}); }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }

    // Parameters, one per name (a name may appear twice in the statement), found ignoring case.
    int paramCount() const { return static_cast<int>(params_.size()); }
    const QString& paramName(int index) const {
        return params_.at(static_cast<size_t>(index)).name;
    }
    QVariant paramValue(int index) const { return params_.at(static_cast<size_t>(index)).value; }
    void setParamValue(int index, const QVariant& value);
    /// Throws DataError when the statement has no such parameter.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;

    void open();
    /// Reads the rows again, dropping any change not applied, with the cursor back on the record
    /// it stood on, found by the update object's key fields with their values as read. False,
    /// the cursor on the first row, when that record is no longer among the rows.
    bool refresh();
    /// Runs a statement that returns no rows (or a block). Throws on failure.
    void execSql();
    int rowsAffected() const { return rowsAffected_; }

private:
    struct Param {
        QString name;
        QVariant value;
    };

    void bindParams(oracle::Statement& statement) const;
    /// A field for each of the statement's columns.
    void buildFields(oracle::Statement& statement);
    static QVariant read(const oracle::Statement& statement, int column, FieldClass fieldClass);

    QStringList sql_;
    std::vector<Param> params_;
    int rowsAffected_ = 0;
};

}  // namespace data
