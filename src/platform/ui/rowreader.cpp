#include "rowreader.h"

#include <QSignalBlocker>

#include "platform/data/query.h"

namespace ui {

// The query shows one row at a time; lists and grids need them all. Walking moves the cursor,
// so the walk is silent and ends where it began, flags included: code that loops with eof()
// must not notice a grid bound to the same query.
bool forEachRow(data::Query& query, const std::function<void(int row)>& visit) {
    if (!query.active() || query.editing()) {
        return false;
    }
    const int rows = query.recordCount();
    if (rows == 0) {
        return true;
    }
    const int current = query.recNo();
    const bool eof = query.eof();
    const bool bof = query.bof();
    const QSignalBlocker quiet(&query);
    struct Restore {
        data::Query& query;
        int current, rows;
        bool eof, bof;
        ~Restore() {
            if (current < 0 || current >= rows) {
                return;
            }
            try {
                query.moveTo(current);  // clears both flags
                if (eof && current == rows - 1) {
                    query.next();  // fails at the last row and so sets the end flag
                }
                if (bof && current == 0) {
                    query.prior();  // likewise the begin flag
                }
            } catch (...) {
                // Browsing an open query within its rows does not fail.
            }
        }
    } restore{query, current, rows, eof, bof};
    for (int row = 0; row < rows; ++row) {
        query.moveTo(row);
        visit(row);
    }
    return true;
}

}  // namespace ui
