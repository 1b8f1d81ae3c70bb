// Runs the benchmarks:
// formaspdv_bench [--suite DIR] [--methods-suite DIR] [--screen-suite DIR] [--server-suite URI]
//                 [--password P] [FILTER]
// The suites' password comes from --password, else FORMASPDV_PASSWORD.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "figures.h"
#include "suite/password_input.h"

namespace bench {
// Each bench decides from the filter which of its figures to produce; main calls all of them in
// the order below.
void translateBench();
void guardBench(const std::filesystem::path& suiteDir, const std::string& password);
void serverGuardBench(const std::string& uri, const std::string& password);
void datasetBench(const std::filesystem::path& suiteDir, const std::string& password);
void guardWalkBench();
void screenBench(const std::filesystem::path& suiteDir, const std::string& password);
void passwordBench();
void reportBench();
void screenMemoryBench(const std::filesystem::path& suiteDir, const std::string& password);
}  // namespace bench

int main(int argc, char** argv) {
    std::filesystem::path suiteDir;
    std::filesystem::path methodsSuiteDir;
    std::filesystem::path screenSuiteDir;
    std::string serverSuite;
    std::optional<std::string> passwordOption;
    // An option given last, with no value after it, fails its i + 1 < argc test and falls to the
    // else branch, so the option's own name goes to setFilter.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--suite" && i + 1 < argc) {
            // The pre-increment consumes the value, so the loop resumes after it.
            suiteDir = argv[++i];
        } else if (arg == "--methods-suite" && i + 1 < argc) {
            methodsSuiteDir = argv[++i];
        } else if (arg == "--screen-suite" && i + 1 < argc) {
            screenSuiteDir = argv[++i];
        } else if (arg == "--server-suite" && i + 1 < argc) {
            serverSuite = argv[++i];
        } else if (arg == "--password" && i + 1 < argc) {
            passwordOption = argv[++i];
        } else {
            bench::setFilter(arg);
        }
    }
    // The screen figures need an application that shows windows; none is on a screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Constructed after setenv, so the offscreen platform applies unless the environment already
    // named one (setenv's last argument 0 keeps an existing value); screenBench throws without a
    // QApplication.
    QApplication application(argc, argv);
    try {
        // When givenPassword yields nothing, every bench gets an empty password.
        const std::string password =
            suite::givenPassword(passwordOption, std::nullopt).value_or(std::string());
        // The first bench to throw stops all the later ones; its message is printed below and the
        // exit status is 1.
        bench::translateBench();
        bench::passwordBench();
        bench::guardBench(suiteDir, password);
        bench::serverGuardBench(serverSuite, password);
        bench::datasetBench(methodsSuiteDir, password);
        bench::guardWalkBench();
        bench::screenBench(screenSuiteDir, password);
        bench::reportBench();
        // Uses the methods suite, like datasetBench, because its per-row figure is over that
        // dataset's methods.
        bench::screenMemoryBench(methodsSuiteDir, password);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
