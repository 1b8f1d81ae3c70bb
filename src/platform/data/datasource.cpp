/*
 * Swaps the query this source follows: the old query's signals are cut loose, the new one's four
 * change signals are forwarded as this source's own, and the swap is announced.
 */
#include "datasource.h"

namespace data {

void DataSource::setDataSet(Query* query) {
    if (dataSet_ == query) {
        return;
    }
    if (dataSet_) {
        // Cuts every connection from the old query to this source, so its signals stop reaching
        // the controls.
        disconnect(dataSet_, nullptr, this, nullptr);
    }
    dataSet_ = query;
    if (query != nullptr) {
        connect(query, &Query::stateChanged, this, &DataSource::stateChanged);
        connect(query, &Query::recordChanged, this, &DataSource::recordChanged);
        connect(query, &Query::fieldChanged, this, &DataSource::fieldChanged);
        connect(query, &Query::rowsChanged, this, &DataSource::rowsChanged);
    }
    emit dataSetChanged();
}

}  // namespace data
