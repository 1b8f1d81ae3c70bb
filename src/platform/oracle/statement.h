#pragma once

#include <QVariant>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translator.h"

struct sqlite3_stmt;

namespace oracle {

class Connection;

/// One Oracle statement prepared on a connection. Parameters are bound by name, ignoring
/// letter case; an anonymous block runs all its statements in order, as one unit, on the first
/// step.
class Statement final {
public:
    /// Translates and prepares. Throws TranslationError or Error.
    Statement(Connection& connection, std::string_view oracleSql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Names of the statement's parameters without the colon, upper case, each once, in order of
    /// first appearance.
    const std::vector<std::string>& parameterNames() const { return parameters_; }

    /// Binds a value to every occurrence of the parameter. Empty text binds NULL (Oracle's ''),
    /// a QDateTime or QDate binds its ISO text, integers and doubles bind as numbers, a
    /// QByteArray as a blob. Throws Error for an unknown name.
    void bind(std::string_view name, const QVariant& value);
    void clearBindings();

    /// Runs to the next row; false when there are no more. Throws Error.
    bool step();
    /// Back to before the first step, bindings kept.
    void reset();

    int columnCount() const;
    std::string columnName(int column) const;
    /// The declared type of the column's base column (NUMBER, DATE, VARCHAR2 ...), also through
    /// inline views; empty for an expression.
    std::string columnDeclaredType(int column) const;
    /// The current row's value: invalid QVariant for NULL, qint64, double, QString (UTF-8) or
    /// QByteArray for a blob.
    QVariant value(int column) const;

    /// How the current row stores a value, so a reader of many rows can take it in its own type
    /// without a QVariant in between; the column must be in range.
    enum class Storage { Null, Integer, Float, Text, Blob };
    Storage storage(int column) const;
    qint64 integerValue(int column) const;
    double floatValue(int column) const;
    QString textValue(int column) const;
    QByteArray blobValue(int column) const;

    /// Rows changed by the last data-changing statement.
    int changes() const;

private:
    struct Part;
    /// The statement whose rows `step` reads; null for a block.
    sqlite3_stmt* rowSource() const;
    void bindClock();
    void runUnit();
    void resetParts();

    Connection& connection_;
    std::shared_ptr<const Translation> translation_;
    std::vector<std::unique_ptr<Part>> parts_;
    std::vector<std::string> parameters_;
    bool started_ = false;
    bool finished_ = false;  // ran to its end: no more steps until reset
};

}  // namespace oracle
