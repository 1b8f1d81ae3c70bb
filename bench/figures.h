#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace bench {

/// Prints one figure as "name: value unit".
void report(const std::string& name, double value, const std::string& unit);

/// Mean time of one call of `work`, in nanoseconds: the best of several rounds of `calls` calls,
/// so a busy moment of the machine does not count.
double nanosecondsPerCall(const std::function<void()>& work, int calls, int rounds = 5);

/// Bytes the heap holds now (malloc's arena blocks in use plus the blocks it mapped apart),
/// after giving back what it can, so a growth across some work is that work's.
std::size_t heapInUse();

/// True when `name` is selected by the command line's filter (a prefix; empty selects all).
bool selected(const std::string& name);
void setFilter(std::string filter);

}  // namespace bench
