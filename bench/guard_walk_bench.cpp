#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "figures.h"
#include "pdv/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "pdv/guardobserver.h"
#include "pdv/pdv_change_guard.h"
#include "platform/data/database.h"
#include "platform/oracle/statement.h"
#include "suite/suite.h"
#include "support/simulator_process.h"

namespace bench {
namespace {

constexpr int kTerminals = 100;
constexpr int kHanging = 10;
constexpr int kAnswerDelayMs = 50;
constexpr char kPassword[] = "bench-walk";

/// Keeps the guard quiet: the figures are all the bench prints.
class SilentObserver final : public pdv::GuardObserver {
public:
    void progress(const QString&, const QString&, int, int) override {}
    void message(const QString& text) override { messages.append(text); }
    QStringList messages;
};

/// A suite of one company whose offline PDVs, one per port, each sold once and closed.
class Store final {
public:
    explicit Store(const testsupport::SimulatorProcess& simulator) {
        if (!dir_.isValid()) {
            throw std::runtime_error("no temporary directory for the bench suite");
        }
        suite::CreateOptions options;
        options.administratorPassword = kPassword;
        suite::create(dir_.path().toStdString(), options);
        connection_ = suite::open(dir_.path().toStdString(), suite::kAdministrator, kPassword);
        connection_->execute("INSERT INTO NORVA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA) VALUES (1)");
        oracle::Statement pdv(
            *connection_,
            "INSERT INTO NORVA_PDV.PDV (SEQUENCIAL_PDV, CODIGO_EMPRESA, CODIGO_PDV,"
            " MODO_INTEGRACAO, ATIVO, WS_WSEPDV_HOST, WS_WSEPDV_URL, WS_WSEPDV_SERVICO,"
            " WS_WSEPDV_PORTA) VALUES (:S, 1, :S, 'OFFLINE', 1, :H, :U, 'IsDMservice', "
            "'IsDMPort')");
        oracle::Statement coupon(
            *connection_,
            "INSERT INTO NORVA_PDV.CUPOM (SEQUENCIAL_PDV, CRIACAO_DATA, ID_CUPOM_OFFLINE,"
            " ID_FECHAMENTO) VALUES (:S, SYSDATE, :S, 1)");
        for (int i = 0; i < simulator.terminals(); ++i) {
            pdv.reset();
            pdv.bind("S", static_cast<double>(i + 1));
            pdv.bind("H", simulator.wsdlUrl(i));
            pdv.bind("U", simulator.soapUrl(i));
            pdv.step();
            coupon.reset();
            coupon.bind("S", static_cast<double>(i + 1));
            coupon.step();
        }
        database_ = std::make_unique<data::Database>(QStringLiteral("data_base"));
        database_->setPackages(suite::packageNames());
        database_->setHandle(connection_->handle());
    }

    /// Seconds one run of the guard takes; throws when its answer is not `refused`.
    double guardSeconds(int callsAhead, bool refused) {
        SilentObserver observer;
        pdv::GuardOptions options;
        options.callsAhead = callsAhead;
        options.observer = &observer;
        const auto start = std::chrono::steady_clock::now();
        const bool answer = ExisteCaixaAbertoPDV(0, options);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (answer != refused) {
            throw std::runtime_error("the guard answered " +
                                     std::string(answer ? "refused" : "free") + ": " +
                                     observer.messages.join(' ').toStdString());
        }
        return spent.count();
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<oracle::Connection> connection_;
    std::unique_ptr<data::Database> database_;
};

/// One pdv-ws-sim standing for many terminals, each on a port of its own.
testsupport::SimulatorProcess startSimulator(int answering, int hanging) {
    QStringList arguments;
    for (int i = 0; i < answering; ++i) {
        arguments << QStringLiteral("--terminal")
                  << QStringLiteral("0:true:%1").arg(kAnswerDelayMs);
    }
    for (int i = 0; i < hanging; ++i) {
        arguments << QStringLiteral("--terminal") << QStringLiteral("0:hang");
    }
    return testsupport::SimulatorProcess(arguments, answering + hanging);
}

}  // namespace

// The guard's walk over 100 offline PDVs whose services answer after 50 ms, asking ahead
// beside asking each in turn; and the walk when the last 10 never answer, so it ends on the
// client's time-out.
void guardWalkBench() {
    const bool offline = selected("guard.100_offline.wall_time") ||
                         selected("guard.100_offline.one_by_one.wall_time") ||
                         selected("guard.100_offline.speedup");
    const bool hanging = selected("guard.10_hanging.wall_time");
    if (!offline && !hanging) {
        return;
    }
    RegistraIsDM();
    if (offline) {
        const testsupport::SimulatorProcess simulator = startSimulator(kTerminals, 0);
        Store store(simulator);
        double ahead = store.guardSeconds(pdv::kDefaultCallsAhead, false);  // warms up too
        for (int round = 0; round < 2; ++round) {
            ahead = std::min(ahead, store.guardSeconds(pdv::kDefaultCallsAhead, false));
        }
        const double inTurn = store.guardSeconds(0, false);
        report("guard.100_offline.wall_time", ahead, "s");
        report("guard.100_offline.one_by_one.wall_time", inTurn, "s");
        report("guard.100_offline.speedup", inTurn / ahead, "x");
    }
    if (hanging) {
        const testsupport::SimulatorProcess simulator =
            startSimulator(kTerminals - kHanging, kHanging);
        Store store(simulator);
        report("guard.10_hanging.wall_time", store.guardSeconds(pdv::kDefaultCallsAhead, true),
               "s");
    }
}

}  // namespace bench
