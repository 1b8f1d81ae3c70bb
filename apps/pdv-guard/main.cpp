// pdv-guard: runs the PDV change guard headless, as the payment-method screen runs it before a
// change.
#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "commandline.h"
#include "guard/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "guard/pdv_change_guard.h"
#include "platform/data/database.h"
#include "printingobserver.h"
#include "suite/login.h"
#include "suite/settings.h"
#include "suite/suite.h"
#include "terminallisting.h"

namespace {

// Runs the guard once from the command line and turns the outcome into an exit code: 0 passes, 1
// refused, 2 for a usage error and 3 for any other exception. main parses first and answers --help
// without touching the suite. run then opens the suite as administrator, prepares the named
// database and gives it the connection's handle, and only after that lists the terminals or runs
// the single guard check.
constexpr int kPasses = 0;
constexpr int kRefused = 1;
constexpr int kUsage = 2;
constexpr int kFailed = 3;

int run(const CommandLine& line) {
    RegistraIsDM();
    const std::unique_ptr<oracle::Connection> connection =
        suite::open(line.suiteDir.toStdString(), suite::kAdministrator,
                    suite::Settings::load().value("administrator_password"));
    // The guard's statements name this connection, as in the plug-in.
    data::Database database(QString::fromLatin1(data::kDataBase));
    suite::prepareDatabase(database);
    // The guard's statements go through this database, so its handle must be set before
    // listTerminals or ExisteCaixaAbertoPDV runs.
    database.setHandle(connection->handle());
    if (line.all) {
        // listTerminals returns true as soon as any listed terminal is not free.
        return listTerminals(line.company, stdout) ? kRefused : kPasses;
    }
    PrintingObserver printer(stdout);
    // The printer writes the guard's refusal message to stdout. Nothing is printed when the check
    // passes.
    return ExisteCaixaAbertoPDV(line.company, printer) ? kRefused : kPasses;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CommandLine line;
    try {
        // mid(1) drops the program's name, which parseCommandLine does not expect.
        line = parseCommandLine(app.arguments().mid(1));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "pdv-guard: %s\n%s", error.what(), usageText);
        return kUsage;
    }
    if (line.help) {
        std::fputs(usageText, stdout);
        return kPasses;
    }
    try {
        return run(line);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pdv-guard: %s\n", error.what());
        return kFailed;
    }
}
