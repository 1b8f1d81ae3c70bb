#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

/// A running pdv-ws-sim (the program named by PDV_WS_SIM, else the build's own), stopped with
/// SIGTERM at the end. Needs Qt Core only, so the benchmarks use it too.
class SimulatorProcess final {
public:
    /// Starts it and reads its `terminals` "listening on 127.0.0.1:PORT" lines. Throws
    /// std::runtime_error when it does not start or exits before listening.
    explicit SimulatorProcess(const QStringList& arguments, int terminals = 1);
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    int terminals() const { return static_cast<int>(ports_.size()); }
    quint16 port(int terminal = 0) const { return ports_.at(terminal); }
    QString wsdlUrl(int terminal = 0) const;
    QString soapUrl(int terminal = 0) const;
    /// Sends SIGTERM and waits for the exit.
    void terminate();
    QProcess& process() { return process_; }

    static QString program();

private:
    QProcess process_;
    std::vector<quint16> ports_;
};

}  // namespace testsupport
