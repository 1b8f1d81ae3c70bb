#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <vector>

namespace pdv {

class GuardObserver;

/// The statusWS calls of a walk's offline terminals, started ahead of the walk on the calling
/// thread's event loop, each on a fresh client of the terminal's own settings. The walk takes the
/// answers in its order. At most `window` calls are in flight at once (never more than the process
/// can afford: each holds a socket); as one finishes the next terminal's call starts, so a terminal
/// that does not answer holds only its own place. Calls still running when this goes are aborted.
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
    void onFinished();

    std::vector<double> terminals_;
    std::size_t window_;
    GuardObserver* observer_;
    std::size_t nextToStart_ = 0;
    std::size_t inFlight_ = 0;
    std::exception_ptr refillError_;  // of starting calls from the event loop, for the walk
    std::deque<std::unique_ptr<Call>> started_;  // in the walk's order, not yet taken
};

}  // namespace pdv
