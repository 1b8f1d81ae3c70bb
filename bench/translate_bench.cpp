#include <string>

#include "figures.h"
#include "platform/oracle/translator.h"
#include "statements.h"
#include "suite/suite.h"

namespace bench {

void translateBench() {
    oracle::Translator translator(suite::packageNames());
    const std::string statement = readStatement();
    if (selected("translate.read_statement.uncached")) {
        report("translate.read_statement.uncached",
               nanosecondsPerCall([&] { (void)translator.translateUncached(statement); }, 2000) /
                   1000.0,
               "us");
    }
    if (selected("translate.read_statement.cached")) {
        // The text arrives anew each time, as a query's SQL lines are joined before preparing.
        const std::string text(statement.c_str());
        (void)translator.translate(text);
        report("translate.read_statement.cached",
               nanosecondsPerCall([&] { (void)translator.translate(text); }, 200000), "ns");
    }
}

}  // namespace bench
