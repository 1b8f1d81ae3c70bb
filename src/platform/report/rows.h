#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace data {
class Query;
}

namespace report {

/// The rows a report's detail band repeats over, as the texts its fields show.
class Rows final {
public:
    Rows() = default;
    explicit Rows(QStringList fieldNames) : fieldNames_(std::move(fieldNames)) {}

    /// Every row of an open query, each field as it displays (a date as dd/mm/yyyy). The query's
    /// cursor and the controls that follow it are left alone.
    static Rows of(data::Query& query);

    void append(QStringList texts) { rows_.push_back(std::move(texts)); }
    int count() const { return static_cast<int>(rows_.size()); }
    /// Empty when the report names a field the rows do not have.
    QString text(int row, const QString& fieldName) const;

private:
    QStringList fieldNames_;
    std::vector<QStringList> rows_;
};

}  // namespace report
