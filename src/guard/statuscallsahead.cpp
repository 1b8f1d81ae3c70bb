#include "statuscallsahead.h"

#include <sys/resource.h>

#include <QPointer>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "U_ISDM_LogsIntegracaoPDVOffline.h"
#include "guardobserver.h"
#include "platform/soap/httpclient.h"
#include "platform/soap/soapcall.h"

namespace pdv {

namespace {

/// Calls running at once that the process can afford: each holds a socket, and the host needs
/// files of its own, so half the open-file limit.
std::size_t affordableCalls() {
    constexpr std::size_t unlimited = 1 << 16;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return unlimited;
    }
    return std::clamp<std::size_t>(limit.rlim_cur / 2, 1, unlimited);
}

}  // namespace

struct StatusCallsAhead::Call {
    std::unique_ptr<soap::HttpClient> client;
    std::unique_ptr<IsDM> service;   // uses the client, so it goes first
    QPointer<soap::SoapCall> call;   // a child of the client
    QMetaObject::Connection slides;  // its end starts the next terminal's call
    std::exception_ptr setupError;

    bool running() const { return call && !call->isFinished(); }
};

StatusCallsAhead::StatusCallsAhead(std::vector<double> terminals, int window,
                                   GuardObserver* observer)
    : terminals_(std::move(terminals)),
      window_(std::min(static_cast<std::size_t>(std::max(window, 1)), affordableCalls())),
      observer_(observer) {
    refill();
}

StatusCallsAhead::~StatusCallsAhead() {
    for (const std::unique_ptr<Call>& started : started_) {
        if (started->running()) {
            QObject::disconnect(started->slides);
            started->call->abort();
        }
    }
    started_.clear();
}

bool StatusCallsAhead::takeNext() {
    if (refillError_) {
        std::rethrow_exception(std::exchange(refillError_, nullptr));
    }
    refill();
    if (started_.empty()) {
        throw std::logic_error("StatusCallsAhead: the walk has no offline terminal left");
    }
    // The calls behind it keep finishing, and starting the next ones, meanwhile.
    if (started_.front()->running()) {
        soap::SoapCall& call = *started_.front()->call;
        if (observer_ != nullptr) {
            observer_->waitFor(call);
        } else {
            call.waitForFinished();
        }
        if (started_.front()->running()) {
            return false;  // given up: the walk stops here
        }
    }
    const std::unique_ptr<Call> taken = std::move(started_.front());
    started_.pop_front();
    refill();
    if (taken->setupError) {
        std::rethrow_exception(taken->setupError);
    }
    if (!taken->call) {
        return false;  // the call could not even start
    }
    try {
        return taken->call->result();
    } catch (const std::exception&) {
        return false;  // as WebServicePDVAtivo, any failure of the call is a "no"
    }
}

void StatusCallsAhead::onFinished() {
    --inFlight_;
    // Runs inside the event loop, which no exception may cross: the walk gets it instead.
    try {
        refill();
    } catch (...) {
        if (!refillError_) {
            refillError_ = std::current_exception();
        }
    }
}

void StatusCallsAhead::refill() {
    while (inFlight_ < window_ && nextToStart_ < terminals_.size()) {
        start(terminals_[nextToStart_++]);
    }
}

void StatusCallsAhead::start(double terminal) {
    auto started = std::make_unique<Call>();
    started->client = std::make_unique<soap::HttpClient>();
    try {
        // Reads the terminal's settings now, ahead of the walk; a failure waits for its turn.
        started->service =
            CriaServicoIsDM(true, QString(), started->client.get(), QString(), QString(), terminal);
    } catch (...) {
        started->setupError = std::current_exception();
    }
    if (started->service) {
        try {
            started->call = started->service->startStatusWS();
            if (!started->call->isFinished()) {
                ++inFlight_;
                started->slides = QObject::connect(started->call, &soap::SoapCall::finished,
                                                   started->call, [this] { onFinished(); });
            }
        } catch (const std::exception&) {
            // The synchronous call would have failed the same way: the answer is false.
        }
    }
    started_.push_back(std::move(started));
}

}  // namespace pdv
