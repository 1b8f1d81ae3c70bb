/*
 * Prints the guard's terminals with their states as tab-separated lines. The terminal list comes
 * from pdv::guardTerminals, and each state comes from a TerminalChecker built on that same list.
 */
#include "terminallisting.h"

#include <vector>

#include "guard/pdv_change_guard.h"
#include "guard/terminalchecker.h"

namespace {

const char* stateText(pdv::TerminalState state) {
    switch (state) {
        case pdv::TerminalState::Free:
            return "free";
        case pdv::TerminalState::OpenCashRegister:
            return "open cash register";
        case pdv::TerminalState::ServiceDown:
            return "service down";
        case pdv::TerminalState::PendingCoupons:
            return "pending coupons";
    }
    // Reached only for a value outside the four named states, which prints as an empty column.
    return "";
}

}  // namespace

bool listTerminals(double company, std::FILE* out) {
    const std::vector<pdv::GuardTerminal> terminals = pdv::guardTerminals(company);
    pdv::TerminalChecker checker(terminals);
    bool blocked = false;
    std::fprintf(out, "company\tpdv\tterminal\tmode\tstate\n");
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        const pdv::GuardTerminal& terminal = terminals[i];
        // checkNext is called once per terminal, in list order, which pairs the i-th state with
        // terminals[i]. Skipping a call would shift every later line.
        const pdv::TerminalState state = checker.checkNext();
        blocked = blocked || state != pdv::TerminalState::Free;
        std::fprintf(out, "%s\t%s\t%s\t%s\t%s\n", terminal.codigoEmpresa.toUtf8().constData(),
                     terminal.codigoPdv.toUtf8().constData(),
                     QString::number(terminal.sequencialPdv, 'g', 15).toUtf8().constData(),
                     terminal.modoIntegracao.toUtf8().constData(), stateText(state));
        // Each line is flushed so it is out even if a later check throws.
        std::fflush(out);
    }
    return blocked;
}
