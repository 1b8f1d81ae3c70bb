#pragma once

#include <functional>

namespace data {

class DataSet;

/// Visits every row of an open dataset that is not being edited: `visit(row)` runs with the
/// dataset's cursor on that row. Nobody else notices: the dataset's signals are held back and its
/// cursor, with its begin and end flags, is put back as it was. Does nothing while the dataset is
/// closed or in insert or edit state (moving would post the record).
/// Returns whether the rows were visited.
bool forEachRow(DataSet& dataSet, const std::function<void(int row)>& visit);

}  // namespace data
