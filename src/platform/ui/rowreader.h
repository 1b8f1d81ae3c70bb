#pragma once

#include <functional>

namespace data {
class Query;
}

namespace ui {

/// Visits every row of an open query that is not being edited: `visit(row)` runs with the
/// query's cursor on that row. Nobody else notices: the query's signals are held back and its
/// cursor, with its begin and end flags, is put back as it was. Does nothing while the query is
/// closed or in insert or edit state (moving would post the record).
/// Returns whether the rows were visited.
bool forEachRow(data::Query& query, const std::function<void(int row)>& visit);

}  // namespace ui
