#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "guard/guardobserver.h"
#include "guard/pdv_change_guard.h"
#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "support/qt_printers.h"
#include "support/suite_fixture.h"

namespace testsupport {
class SimulatorProcess;
}

namespace pdvtest {

/// A terminal's four web-service settings; an empty text is stored as NULL.
struct Endpoint {
    QString host;
    QString url;
    QString service;
    QString port;
};

/// The settings of a terminal's service on 127.0.0.1:`port`, as an installation holds them.
Endpoint endpointAt(quint16 port);
/// A loopback port where nothing listens.
quint16 closedPort();
/// The settings of terminal `terminal` of a running simulator.
Endpoint endpointOf(const testsupport::SimulatorProcess& simulator, int terminal = 0);

// The guard's three messages, written out here as users read them.
QString onlineMessage(const QString& pdv, const QString& company);
QString serviceDownMessage(const QString& pdv, const QString& company);
QString offlineMessage(const QString& pdv, const QString& company);

struct Progress {
    QString pdv;
    QString company;
    int index = 0;
    int total = 0;
    bool operator==(const Progress&) const = default;
};
void PrintTo(const Progress& progress, std::ostream* out);

/// Records what the guard tells its observer; `onProgress` runs inside each progress call.
class RecordingObserver final : public pdv::GuardObserver {
public:
    void progress(const QString& codigoPdv, const QString& codigoEmpresa, int index,
                  int total) override;
    void message(const QString& text) override { messages.append(text); }
    bool cancelled() override { return cancelAt > 0 && visited.size() >= cancelAt; }

    std::vector<Progress> visited;
    QStringList messages;
    std::function<void(int index)> onProgress;
    std::size_t cancelAt = 0;  // the user cancels at this terminal; 0 never
};

/// How one run of the guard ended.
struct GuardRun {
    bool refused = false;
    QString error;  // the message of the exception that left the guard; empty when none
    QStringList messages;
    std::vector<Progress> visited;
};

/// A store's installation: a fresh empty suite and the library's connection "data_base"
/// adopting a session of it, which also puts the installation's rows in. One at a time.
class Installation final {
public:
    Installation();
    ~Installation();
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    /// A company with PDV parameters.
    void company(int code);
    void pdv(int sequencial, int company, int code, const QString& mode, const QVariant& ativo = 1,
             const Endpoint& endpoint = {});
    /// A coupon; by default made offline (it has an offline identifier) and covered by nothing.
    void coupon(int sequencial, const QString& created, const QVariant& offlineId = 1,
                const QVariant& closing = {}, const QVariant& offlineClosing = {});
    void opening(int sequencial, const QString& situacao);
    void closing(int sequencial, const QString& opened, const QString& closed,
                 const QVariant& offlineId = {});
    void queuedClosing(int sequencial, const QString& received, int offlineId);
    void exec(const std::string& sql, const testsupport::Params& params = {});

    /// Runs the guard with a recording observer, catching what it throws.
    GuardRun runGuard(double company = 0, int callsInFlight = pdv::kAllAtOnce,
                      const std::function<void(int index)>& onProgress = {},
                      std::size_t cancelAt = 0);

    const testsupport::TempSuite& suite() const { return suite_; }
    oracle::Connection& session() { return *session_; }

private:
    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Empty};
    std::unique_ptr<oracle::Connection> session_ = suite_.connect();
    std::unique_ptr<data::Database> database_;
};

}  // namespace pdvtest
