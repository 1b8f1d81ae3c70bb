#pragma once

#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

// Every statement the library runs, as steps of `suitedb sql` on a fresh demo suite with the
// answer an Oracle server gives on the same data.
namespace suitedbtest {

enum class Order { AsGiven, Any };

struct Step {
    QStringList options;  // --param NAME=VALUE, --company N ...
    std::string statement;
    std::string expected;  // header and rows; ignored when the step must fail
    Order order = Order::AsGiven;
    bool fails = false;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

/// Header first, then the rows in any order.
std::vector<std::string> sortedRows(const std::string& text);

/// The cases, each to run on a fresh demo suite, its steps in order.
std::vector<Case> statementCases();

}  // namespace suitedbtest
