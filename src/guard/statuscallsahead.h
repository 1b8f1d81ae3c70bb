#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace pdv {

class GuardObserver;

/// The statusWS calls of a walk's offline terminals, started ahead of the walk on the calling
/// thread's event loop, each on a fresh client of the terminal's own settings. The walk takes the
/// answers in its order; at most `window` terminals are started and not yet taken, and never more
/// than the process can afford (each call holds a socket). Calls still running when this goes
/// are aborted.
class StatusCallsAhead final {
public:
    /// `terminals`: the terminal numbers of the walk's offline terminals, in the walk's order.
    /// `observer`, when given, waits for each answer; else the wait excludes user input.
    StatusCallsAhead(std::vector<double> terminals, int window, GuardObserver* observer = nullptr);
    ~StatusCallsAhead();
    StatusCallsAhead(const StatusCallsAhead&) = delete;
    StatusCallsAhead& operator=(const StatusCallsAhead&) = delete;

    /// What WebServicePDVAtivo answers for the next offline terminal of the walk, once it came;
    /// false when the observer gave up waiting. Throws what reading that terminal's settings
    /// threw, so the walk fails at the same terminal as when it asks each terminal in turn.
    bool takeNext();

private:
    struct Call;

    void refill();
    void start(double terminal);

    std::vector<double> terminals_;
    std::size_t window_;
    GuardObserver* observer_;
    std::size_t nextToStart_ = 0;
    std::deque<std::unique_ptr<Call>> started_;  // in the walk's order, not yet taken
};

}  // namespace pdv
