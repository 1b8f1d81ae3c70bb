#pragma once

#include <QString>
#include <QStringList>

namespace data {

/// A list of "NAME=VALUE" lines read and replaced by name, ignoring letter case, as the
/// connection parameters are.
class ParameterList {
public:
    ParameterList() = default;
    explicit ParameterList(QStringList lines) : lines_(std::move(lines)) {}

    const QStringList& lines() const { return lines_; }
    /// The value after the first "=" of the first line whose name matches; empty when none.
    QString value(const QString& name) const;
    bool contains(const QString& name) const { return indexOf(name) >= 0; }
    /// Empty `value` removes the line; otherwise the first matching line becomes
    /// "name=value" with the name as spelled here, or such a line is appended.
    void setValue(const QString& name, const QString& value);

private:
    int indexOf(const QString& name) const;
    QStringList lines_;
};

}  // namespace data
