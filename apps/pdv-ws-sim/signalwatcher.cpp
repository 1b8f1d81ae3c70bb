/*
 * Turns SIGTERM and SIGINT into a quit of the Qt event loop. The handler only writes one byte into
 * one end of a socket pair. A QSocketNotifier on the other end then wakes the main thread, which
 * reads the byte and quits.
 */
#include "signalwatcher.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <stdexcept>

namespace {

// Both ends of the socket pair sit at file scope because the static signal handler has no object
// to reach.
int pipeEnds[2] = {-1, -1};

}  // namespace

SignalWatcher::SignalWatcher(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pipeEnds) != 0) {
        throw std::runtime_error("cannot create the signal pipe");
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalWatcher::onNotified);
    struct sigaction action = {};
    action.sa_handler = &SignalWatcher::onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

SignalWatcher::~SignalWatcher() {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

void SignalWatcher::onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

void SignalWatcher::onNotified() {
    // The notifier is disabled first, so later signals write bytes that never call quit a second
    // time.
    notifier_->setEnabled(false);
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(pipeEnds[1], &byte, 1);
    QCoreApplication::quit();
}
