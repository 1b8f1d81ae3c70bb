#pragma once

#include <QVariant>
#include <string>
#include <vector>

#include "values.h"

namespace server {

struct Column {
    std::string name;  // as Oracle names it: upper case unless quoted with lower-case letters
    ColumnKind kind;
};

/// What one statement gave back: its columns and rows (NULL as an invalid QVariant), and the
/// rows a data-changing statement changed.
struct Result {
    std::vector<Column> columns;
    std::vector<std::vector<QVariant>> rows;
    long long changes = 0;
};

}  // namespace server
