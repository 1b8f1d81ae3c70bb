#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "figures.h"
#include "guard/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "guard/guardobserver.h"
#include "guard/pdv_change_guard.h"
#include "guard/terminalchecker.h"
#include "platform/data/database.h"
#include "platform/oracle/statement.h"
#include "simulatorprocess.h"
#include "suite/administration/administration.h"
#include "suite/login.h"
#include "suite/suite.h"

namespace bench {
namespace {

constexpr int kAnswerDelayMs = 50;
constexpr int kSilent = 10;
constexpr char kPassword[] = "bench-walk";

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Keeps the guard quiet: the figures are all the bench prints.
class SilentObserver final : public pdv::GuardObserver {
public:
    void message(const QString& text) override { messages.append(text); }
    QStringList messages;
};

/// Where one offline PDV's service is.
struct Endpoint {
    QString wsdl;
    QString soap;
};

/// Simulated terminals, one "--terminal" value each, spread over simulator processes of at most
/// 100 terminals: the terminals stand for machines of their own, and one process serving them all
/// would spend its time looking over its thousands of listening sockets on every turn.
class Terminals final {
public:
    explicit Terminals(const QStringList& behaviours) {
        constexpr qsizetype kPerProcess = 100;
        for (qsizetype first = 0; first < behaviours.size(); first += kPerProcess) {
            QStringList arguments;
            for (const QString& behaviour : behaviours.mid(first, kPerProcess)) {
                arguments << QStringLiteral("--terminal") << behaviour;
            }
            const auto& simulator = simulators_.emplace_back(
                std::make_unique<testsupport::SimulatorProcess>(arguments, arguments.size() / 2));
            for (int i = 0; i < simulator->terminals(); ++i) {
                endpoints_.push_back({simulator->wsdlUrl(i), simulator->soapUrl(i)});
            }
        }
    }

    /// `count` endpoints from the `first` terminal on.
    std::vector<Endpoint> endpoints(std::size_t first, std::size_t count) const {
        return {endpoints_.begin() + static_cast<std::ptrdiff_t>(first),
                endpoints_.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }

private:
    std::vector<std::unique_ptr<testsupport::SimulatorProcess>> simulators_;
    std::vector<Endpoint> endpoints_;
};

/// A suite of one company whose offline PDVs, one per endpoint in that order, each sold once
/// and closed. The plug-in's connection "data_base" is bound to it only while one of its walks
/// runs: with two stores alive, the first one bound would answer for both.
class Store final {
public:
    explicit Store(const std::vector<Endpoint>& services) {
        if (!dir_.isValid()) {
            throw std::runtime_error("no temporary directory for the bench suite");
        }
        suite::CreateOptions options;
        options.administratorPassword = kPassword;
        suite::create(dir_.path().toStdString(), options);
        connection_ = suite::open(dir_.path().toStdString(), suite::kAdministrator, kPassword);
        connection_->executeNative("BEGIN");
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
        for (std::size_t i = 0; i < services.size(); ++i) {
            pdv.reset();
            pdv.bind("S", static_cast<double>(i + 1));
            pdv.bind("H", services[i].wsdl);
            pdv.bind("U", services[i].soap);
            pdv.step();
            coupon.reset();
            coupon.bind("S", static_cast<double>(i + 1));
            coupon.step();
        }
        connection_->executeNative("COMMIT");
    }

    /// Seconds one run of the guard takes; throws when its answer is not `refused`.
    double guardSeconds(bool refused) {
        const auto binding = bind();
        SilentObserver observer;
        const auto start = std::chrono::steady_clock::now();
        const bool answer = ExisteCaixaAbertoPDV(0, observer);
        const double spent = secondsSince(start);
        if (answer != refused) {
            throw std::runtime_error("the guard answered " +
                                     std::string(answer ? "refused" : "free") + ": " +
                                     observer.messages.join(' ').toStdString());
        }
        return spent;
    }

    /// Seconds to check every terminal, as `pdv-guard --all` does; `silent` of them must come
    /// out with their service down and the others free.
    double checkAllSeconds(int silent) {
        const auto binding = bind();
        const auto start = std::chrono::steady_clock::now();
        const std::vector<pdv::GuardTerminal> terminals = pdv::guardTerminals(0);
        pdv::TerminalChecker checker(terminals);
        int down = 0;
        for (std::size_t i = 0; i < terminals.size(); ++i) {
            const pdv::TerminalState state = checker.checkNext();
            if (state == pdv::TerminalState::ServiceDown) {
                ++down;
            } else if (state != pdv::TerminalState::Free) {
                throw std::runtime_error("a terminal of the check-all bench is not free");
            }
        }
        const double spent = secondsSince(start);
        if (down != silent) {
            throw std::runtime_error("the check-all bench found " + std::to_string(down) +
                                     " terminals down, not " + std::to_string(silent));
        }
        return spent;
    }

    /// Seconds of the database work of a walk over free offline terminals: the terminals'
    /// statement, then for each its web-service settings and its pending coupons.
    double walkDatabaseSeconds() {
        const auto binding = bind();
        const auto start = std::chrono::steady_clock::now();
        for (const pdv::GuardTerminal& terminal : pdv::guardTerminals(0)) {
            if (BuscaParametroWebService(terminal.sequencialPdv).Host.isEmpty() ||
                CuponsOfflinePendentes(terminal.sequencialPdv)) {
                throw std::runtime_error("a terminal of the database bench is not free");
            }
        }
        return secondsSince(start);
    }

private:
    std::unique_ptr<data::Database> bind() const {
        auto database = std::make_unique<data::Database>(QString::fromLatin1(data::kDataBase));
        suite::prepareDatabase(*database);
        database->setHandle(connection_->handle());
        return database;
    }

    QTemporaryDir dir_;
    std::unique_ptr<oracle::Connection> connection_;
};

QStringList answering(int count, int delayMs) {
    QStringList behaviours;
    for (int i = 0; i < count; ++i) {
        behaviours << QStringLiteral("0:true:%1").arg(delayMs);
    }
    return behaviours;
}

/// The walk over `terminals` offline PDVs whose services answer after 50 ms, beside the same
/// walk with services answering at once, side by side; the first run of each warms up.
void walkBesideLimit(int terminals) {
    const std::string name = "guard." + std::to_string(terminals) + "_offline";
    const bool perTerminal = terminals == 1000 && selected(name + ".ms_per_terminal");
    if (!selected(name + ".vs_limit") && !perTerminal) {
        return;
    }
    const Terminals services(answering(terminals, kAnswerDelayMs) + answering(terminals, 0));
    const auto count = static_cast<std::size_t>(terminals);
    Store delayed(services.endpoints(0, count));
    Store instant(services.endpoints(count, count));
    (void)delayed.guardSeconds(false);
    (void)instant.guardSeconds(false);
    const double slow = delayed.guardSeconds(false);
    const double quick = instant.guardSeconds(false);
    if (selected(name + ".vs_limit")) {
        report(name + ".vs_limit", slow / (2 * kAnswerDelayMs / 1000.0 + quick), "x");
    }
    if (perTerminal) {
        report(name + ".ms_per_terminal", quick * 1000 / terminals, "ms");
    }
}

/// Every one of 1,000 terminals checked while 10 of them, spread among the others, never
/// answer.
void checkAllWithSilent() {
    const std::string name = "guard.check_all.10_silent_of_1000";
    if (!selected(name)) {
        return;
    }
    constexpr int kTerminals = 1000;
    QStringList behaviours;
    for (int i = 0; i < kTerminals; ++i) {
        const bool silent = i % (kTerminals / kSilent) == kTerminals / kSilent / 2;
        behaviours << (silent ? QStringLiteral("0:hang") : QStringLiteral("0:true"));
    }
    const Terminals services(behaviours);
    Store store(services.endpoints(0, kTerminals));
    report(name, store.checkAllSeconds(kSilent), "s");
}

/// The walk's database time over free terminals, at 1,000 and at 10,000 PDVs; nothing answers
/// on their addresses, and nothing is asked.
void walkDatabaseTime() {
    for (const int pdvs : {1000, 10000}) {
        const std::string name = "guard.walk_db_time." + std::to_string(pdvs) + "_pdvs";
        if (!selected(name)) {
            continue;
        }
        const std::vector<Endpoint> nowhere(static_cast<std::size_t>(pdvs),
                                            {QStringLiteral("http://127.0.0.1:9/wsdl/IsDM"),
                                             QStringLiteral("http://127.0.0.1:9/soap/IsDM")});
        Store store(nowhere);
        (void)store.walkDatabaseSeconds();
        report(name, store.walkDatabaseSeconds() * 1000, "ms");
    }
}

}  // namespace

// The guard's walk over offline PDVs against its lower bound (two answer times plus its own
// work), per terminal, with every terminal checked while some never answer, and the database
// part of the walk as the PDVs grow.
void guardWalkBench() {
    RegistraIsDM();
    walkBesideLimit(100);
    walkBesideLimit(1000);
    checkAllWithSilent();
    walkDatabaseTime();
}

}  // namespace bench
