#pragma once

#include <QObject>
#include <QPointer>

#include "query.h"

namespace data {

/// Connects data-aware controls and grids to a query: they follow its signals and reach its
/// fields through here.
class DataSource final : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}

    Query* dataSet() const { return dataSet_; }
    void setDataSet(Query* query);

signals:
    void stateChanged();
    void recordChanged();
    void fieldChanged(int index);
    void rowsChanged();
    void dataSetChanged();

private:
    QPointer<Query> dataSet_;
};

}  // namespace data
