#pragma once

#include <QString>
#include <limits>
#include <vector>

#include "guardterminal.h"

// The PDV change guard: payment methods change only while every PDV is closed and the web
// service of every offline PDV is up. Every statement runs on a temporary query of the
// connection "Data_Base", released before the routine returns, also on failure.

namespace pdv {

class GuardObserver;

/// Status calls in flight at once during a walk: enough to keep the walk busy while services take
/// a while to answer, few enough that every turn of the event loop, which looks at each call's
/// socket, stays cheap when they answer at once. One that does not answer holds only its place.
inline constexpr int kCallsInFlight = 512;
/// Asks every offline terminal the walk may reach at once, as many as the process can afford.
inline constexpr int kAllAtOnce = std::numeric_limits<int>::max();

/// The terminals the guard walks, in its order: the active ONLINE and OFFLINE PDVs that have
/// sold at least once, of companies with PDV parameters, of company `codigoEmpresa` (0: all),
/// by company. Throws the database's error.
std::vector<GuardTerminal> guardTerminals(double codigoEmpresa);

/// The message that refuses a change because `terminal` is in `state` (not Free).
QString refusalMessage(TerminalState state, const GuardTerminal& terminal);

}  // namespace pdv

/// Walks the terminals of company `codigoEmpresa` (0: all) until the first one in operation;
/// when there is one, tells `observer` its message and returns true: the change must not happen.
/// The observer also learns the progress and waits for the web services' answers; when it
/// reports a cancel, the walk stops and answers true without a message. The status calls of
/// offline terminals run ahead of the walk, at most `callsInFlight` at once, the next starting as
/// one finishes (0: each terminal is asked when the walk reaches it); the answer, the message and
/// the terminals visited are those of asking each terminal in turn. A database error, or a
/// web-service client that cannot be set up, travels on.
bool ExisteCaixaAbertoPDV(double codigoEmpresa, pdv::GuardObserver& observer,
                          int callsInFlight = pdv::kCallsInFlight);

/// True when the terminal has at least one open cash register.
bool CaixaAbertoOnline(double sequencialPdv);

/// True when the terminal has at least one offline coupon, created from 2021 on, that no
/// closing covers and no received closing waits for.
bool CuponsOfflinePendentes(double sequencialPdv);
