#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "guardterminal.h"
#include "pdv_change_guard.h"

namespace pdv {

class GuardObserver;
class StatusCallsAhead;

/// Checks the guard's terminals in the walk's order, with the sub-checks of the guard: an
/// ONLINE terminal for an open cash register, any other for its web service and then for
/// pending coupons. With `callsInFlight` above 0 the status calls of the offline terminals run
/// ahead of the walk (at most that many at once, the next starting as one finishes); with 0 each
/// terminal is asked when the walk reaches it. The answers are the same either way. `observer`,
/// when given, waits for the status calls run ahead, so its user may give up meanwhile.
class TerminalChecker final {
public:
    explicit TerminalChecker(const std::vector<GuardTerminal>& terminals,
                             int callsInFlight = kCallsInFlight, GuardObserver* observer = nullptr);
    ~TerminalChecker();
    TerminalChecker(const TerminalChecker&) = delete;
    TerminalChecker& operator=(const TerminalChecker&) = delete;

    /// The state of the next terminal of the walk, each once, in order. Throws the sub-checks'
    /// errors (a database error, a client that cannot be set up).
    TerminalState checkNext();

private:
    const std::vector<GuardTerminal>& terminals_;
    std::size_t next_ = 0;
    std::unique_ptr<StatusCallsAhead> ahead_;  // null when asking one terminal at a time
};

}  // namespace pdv
