// pdv-ws-sim: stands for the integration web service of one or many offline PDV terminals.
#include <sys/resource.h>
#include <QCoreApplication>
#include <QHostAddress>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "signalwatcher.h"
#include "terminalbehaviour.h"
#include "terminalserver.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
        std::fputs(usageText, stdout);
        return 0;
    }
    std::vector<TerminalBehaviour> terminals;
    try {
        terminals = parseCommandLine(arguments);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "pdv-ws-sim: %s\n%s", error.what(), usageText);
        return 2;
    }
    // Many terminals in one process need a socket each, and more while they answer.
    rlimit files{};
    // Raises the soft limit up to the hard limit. A failing setrlimit is not reported, and the
    // program runs with the old limit.
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    SignalWatcher signalWatcher;
    std::vector<std::unique_ptr<TerminalServer>> servers;
    for (const TerminalBehaviour& terminal : terminals) {
        auto server = std::make_unique<TerminalServer>(terminal);
        if (!server->listen(QHostAddress::LocalHost, terminal.port)) {
            std::fprintf(stderr, "pdv-ws-sim: cannot listen on 127.0.0.1:%u: %s\n",
                         unsigned{terminal.port}, qPrintable(server->errorString()));
            return 1;
        }
        // serverPort gives the port actually bound, which differs from terminal.port when that is
        // 0 and the system picks one.
        std::printf("listening on 127.0.0.1:%u\n", unsigned{server->serverPort()});
        std::fflush(stdout);
        // The servers live in the vector until exec returns, so each keeps listening.
        servers.push_back(std::move(server));
    }
    return QCoreApplication::exec();
}
