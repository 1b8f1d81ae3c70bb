/*
 * Helpers the benchmarks share: printing one figure, timing a call as the best per-call mean over
 * rounds, and measuring the heap through glibc's malloc statistics. Figures are selected by a name
 * prefix kept in one process-wide filter string.
 */
#include "figures.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace bench {
namespace {
// A function-local static exists before any use, whatever the order of static initialization.
std::string& filter() {
    static std::string value;
    return value;
}
}  // namespace

void report(const std::string& name, double value, const std::string& unit) {
    std::printf("%s: %.3f %s\n", name.c_str(), value, unit.c_str());
    std::fflush(stdout);
}

double nanosecondsPerCall(const std::function<void()>& work, int calls, int rounds) {
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r < rounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) {
            work();
        }
        const std::chrono::duration<double, std::nano> spent =
            std::chrono::steady_clock::now() - start;
        // Example: 50 calls taking 5 ms in a round give 100,000 ns per call; only the smallest
        // mean over the rounds is kept.
        best = std::min(best, spent.count() / calls);
    }
    return best;
}

std::size_t heapInUse() {
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts arena bytes in use and hblkhd bytes in separately mapped blocks.
    return info.uordblks + info.hblkhd;
}

bool selected(const std::string& name) {
    return name.starts_with(filter());
}
void setFilter(std::string value) {
    filter() = std::move(value);
}

}  // namespace bench
