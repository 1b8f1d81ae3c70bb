#include "row_walk.h"

#include <QSignalBlocker>

#include "dataset.h"

namespace data {

// A dataset shows one row at a time; lists and grids need them all. Walking moves the cursor,
// so the walk is silent and ends where it began, flags included: code that loops with eof()
// must not notice a grid bound to the same dataset.
bool forEachRow(DataSet& dataSet, const std::function<void(int row)>& visit) {
    if (!dataSet.active() || dataSet.editing()) {
        return false;
    }
    const int rows = dataSet.recordCount();
    if (rows == 0) {
        return true;
    }
    const int current = dataSet.recNo();
    const bool eof = dataSet.eof();
    const bool bof = dataSet.bof();
    const QSignalBlocker quiet(&dataSet);
    struct Restore {
        DataSet& dataSet;
        int current, rows;
        bool eof, bof;
        ~Restore() {
            if (current < 0 || current >= rows) {
                return;
            }
            try {
                dataSet.moveTo(current);  // clears both flags
                if (eof && current == rows - 1) {
                    dataSet.next();  // fails at the last row and so sets the end flag
                }
                if (bof && current == 0) {
                    dataSet.prior();  // likewise the begin flag
                }
            } catch (...) {
                // Browsing an open dataset within its rows does not fail.
            }
        }
    } restore{dataSet, current, rows, eof, bof};
    for (int row = 0; row < rows; ++row) {
        dataSet.moveTo(row);
        visit(row);
    }
    return true;
}

}  // namespace data
