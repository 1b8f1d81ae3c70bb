/*
 * Decides, terminal by terminal in the list's order, whether a terminal blocks a change. An ONLINE
 * terminal is asked about an open cash register; any other is asked about its web service and then
 * about pending coupons. When calls may run ahead and some terminal is offline, the constructor
 * queues the offline terminals' numbers in list order for StatusCallsAhead. Each takeNext then
 * answers the offline terminal that checkNext has reached. The vector is held by reference, so it
 * must outlive the checker.
 */
#include "terminalchecker.h"

#include <stdexcept>

#include "U_ISDM_LogsIntegracaoPDVOffline.h"
#include "statuscallsahead.h"

namespace pdv {

namespace {

bool isOnline(const GuardTerminal& terminal) {
    return terminal.modoIntegracao == QLatin1String("ONLINE");
}

}  // namespace

TerminalChecker::TerminalChecker(const std::vector<GuardTerminal>& terminals, int callsInFlight,
                                 GuardObserver* observer)
    : terminals_(terminals) {
    // With 0 or a negative count, ahead_ stays null and each offline terminal is asked directly.
    if (callsInFlight > 0) {
        std::vector<double> offline;
        for (const GuardTerminal& terminal : terminals) {
            if (!isOnline(terminal)) {
                offline.push_back(terminal.sequencialPdv);
            }
        }
        if (!offline.empty()) {
            ahead_ =
                std::make_unique<StatusCallsAhead>(std::move(offline), callsInFlight, observer);
        }
    }
}

TerminalChecker::~TerminalChecker() = default;

TerminalState TerminalChecker::checkNext() {
    if (next_ >= terminals_.size()) {
        throw std::logic_error("TerminalChecker: the walk has no terminal left");
    }
    // The index moves on before the sub-checks, so a throwing check still uses up its terminal.
    const GuardTerminal& terminal = terminals_[next_++];
    if (isOnline(terminal)) {
        return CaixaAbertoOnline(terminal.sequencialPdv) ? TerminalState::OpenCashRegister
                                                         : TerminalState::Free;
    }
    // ONLINE terminals never call takeNext, so its answers stay in step with the offline terminals
    // queued above.
    const bool ativo = ahead_ ? ahead_->takeNext() : WebServicePDVAtivo(terminal.sequencialPdv);
    if (!ativo) {
        return TerminalState::ServiceDown;
    }
    return CuponsOfflinePendentes(terminal.sequencialPdv) ? TerminalState::PendingCoupons
                                                          : TerminalState::Free;
}

}  // namespace pdv
