#pragma once

#include <QString>

namespace pdv {

/// A terminal the PDV change guard visits, as its statement returns it.
struct GuardTerminal {
    double sequencialPdv = 0;
    QString codigoPdv;      // as text, as the messages show it
    QString codigoEmpresa;  // as text, as the messages show it
    QString modoIntegracao;
};

/// What keeps a terminal from letting a change through.
enum class TerminalState {
    Free,
    OpenCashRegister,  // an ONLINE terminal with a cash register open
    ServiceDown,       // an OFFLINE terminal whose web service does not answer true
    PendingCoupons,    // an OFFLINE terminal with coupons that no closing covers
};

}  // namespace pdv
