/*
 * Times translating the list screen's read statement in two ways. translateUncached is measured in
 * microseconds per call. translate is measured in nanoseconds per call for the SQLite and
 * PostgreSQL targets, each after one untimed call.
 */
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
    // The text arrives anew each time, as a query's SQL lines are joined before preparing.
    const auto cached = [&statement](const std::string& name, oracle::Target target) {
        if (!selected(name)) {
            return;
        }
        oracle::Translator forTarget(suite::packageNames(), target);
        // Building the text from c_str() makes a separate string, not statement itself; the
        // untimed call before it means only repeated calls of the same text are timed.
        const std::string text(statement.c_str());
        (void)forTarget.translate(text);
        report(name, nanosecondsPerCall([&] { (void)forTarget.translate(text); }, 200000), "ns");
    };
    cached("translate.read_statement.cached", oracle::Target::Sqlite);
    cached("server.translate.read_statement.cached", oracle::Target::Postgresql);
}

}  // namespace bench
