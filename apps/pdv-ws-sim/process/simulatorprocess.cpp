/*
 * Starts the pdv-ws-sim program for tests and blocks until it has printed one "listening on" line
 * per expected terminal. The ports are recorded in the order they are printed. stderr is
 * forwarded, while stdout is read here for those lines. wsdlUrl and soapUrl build addresses from
 * the recorded ports. The destructor stops a process that is still running, first with terminate
 * and then with kill.
 */
#include "simulatorprocess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <stdexcept>

namespace testsupport {

namespace {

// Bounds waiting for a process that does not start; not a timing assertion.
constexpr int startMs = 30000;

}  // namespace

QString SimulatorProcess::program() {
    // The environment variable takes precedence over the path fixed at build time.
    QString path = qEnvironmentVariable("PDV_WS_SIM");
    if (path.isEmpty()) {
        path = QStringLiteral(PDV_WS_SIM_PATH);  // the build's own simulator
    }
    if (!QFileInfo(path).isExecutable()) {
        throw std::runtime_error("no pdv-ws-sim program at " + path.toStdString() +
                                 "; set PDV_WS_SIM");
    }
    return path;
}

SimulatorProcess::SimulatorProcess(const QStringList& arguments, int terminals) {
    // The simulator's stderr goes straight to the test's stderr, leaving stdout alone for the port
    // lines.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program(), arguments);
    if (!process_.waitForStarted(startMs)) {
        throw std::runtime_error("pdv-ws-sim did not start");
    }
    static const QRegularExpression listening(
        QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$"));
    while (static_cast<int>(ports_.size()) < terminals) {
        // Waits only when no whole line is buffered. Each wait is bounded by startMs, so a silent
        // process fails after 30 seconds instead of hanging.
        if (!process_.canReadLine() && !process_.waitForReadyRead(startMs)) {
            throw std::runtime_error("pdv-ws-sim stopped before listening on every port");
        }
        // Reads every buffered line, so more ports than `terminals` can be recorded when lines
        // arrive together.
        while (process_.canReadLine()) {
            const QString line = QString::fromUtf8(process_.readLine()).trimmed();
            const QRegularExpressionMatch match = listening.match(line);
            // Any other line on stdout fails the start.
            if (!match.hasMatch()) {
                throw std::runtime_error("unexpected line from pdv-ws-sim: " + line.toStdString());
            }
            ports_.push_back(static_cast<quint16>(match.captured(1).toUInt()));
        }
    }
}

SimulatorProcess::~SimulatorProcess() {
    if (process_.state() != QProcess::NotRunning) {
        terminate();
        // terminate only asks the process to stop. If it is still running after the wait, kill
        // ends it.
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(startMs);
        }
    }
}

void SimulatorProcess::terminate() {
    process_.terminate();
    process_.waitForFinished(startMs);
}

QString SimulatorProcess::wsdlUrl(int terminal) const {
    // The WSDL path; soapUrl's /soap/IsDM is the address the WSDL itself names.
    return QStringLiteral("http://127.0.0.1:%1/wsdl/IsDM").arg(port(terminal));
}

QString SimulatorProcess::soapUrl(int terminal) const {
    return QStringLiteral("http://127.0.0.1:%1/soap/IsDM").arg(port(terminal));
}

}  // namespace testsupport
