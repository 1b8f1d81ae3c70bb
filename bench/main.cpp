// Runs the benchmarks:
// formaspdv_bench [--suite DIR] [--methods-suite DIR] [--password P] [FILTER]
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "figures.h"

namespace bench {
void translateBench();
void guardBench(const std::filesystem::path& suiteDir, const std::string& password);
void datasetBench(const std::filesystem::path& suiteDir, const std::string& password);
void guardWalkBench();
}  // namespace bench

int main(int argc, char** argv) {
    std::filesystem::path suiteDir;
    std::filesystem::path methodsSuiteDir;
    std::string password;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--suite" && i + 1 < argc) {
            suiteDir = argv[++i];
        } else if (arg == "--methods-suite" && i + 1 < argc) {
            methodsSuiteDir = argv[++i];
        } else if (arg == "--password" && i + 1 < argc) {
            password = argv[++i];
        } else {
            bench::setFilter(arg);
        }
    }
    try {
        bench::translateBench();
        bench::guardBench(suiteDir, password);
        bench::datasetBench(methodsSuiteDir, password);
        bench::guardWalkBench();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
