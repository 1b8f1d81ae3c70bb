#pragma once

#include <QObject>
#include <QTimer>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

// Qt is not exception-safe across its event loop, so every entry from Qt into our code (a slot,
// an event override, a timer) runs inside the guard: the silent abort ends the operation with
// nothing shown, any other exception goes to the application's exception hook.
namespace ui {

/// The application's exception handler; `sender` is the object whose event failed (may be null).
using ExceptionHook = std::function<void(QObject* sender, const std::exception& error)>;

/// Installs the handler; an empty one restores the default (a plain message box with the text).
void setExceptionHook(ExceptionHook hook);
/// The default handler: an error message box with the exception's text.
void showExceptionBox(QObject* sender, const std::exception& error);

/// Reports the exception being handled (call it inside a catch block): an abort silently, any
/// other through the hook. Never throws; a failing hook is swallowed.
void handleCurrentException(QObject* sender) noexcept;
/// The same for an exception caught earlier.
void handleException(QObject* sender, std::exception_ptr error) noexcept;

/// Runs `f` inside the guard; true when it ended without an exception.
template <class F>
bool guarded(QObject* sender, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        handleCurrentException(sender);
        return false;
    }
}

/// Runs `f` inside the guard and returns its result, or `fallback` when it failed.
template <class T, class F>
T guardedOr(QObject* sender, T fallback, F&& f) noexcept {
    try {
        return std::forward<F>(f)();
    } catch (...) {
        handleCurrentException(sender);
        return fallback;
    }
}

namespace detail {

// A slot that runs its callable inside the guard. Its call operator accepts exactly the
// arguments the callable does, so Qt drops the signal arguments the callable does not take.
template <class F>
class GuardedSlot {
public:
    GuardedSlot(QObject* sender, F f) : sender_(sender), f_(std::move(f)) {}

    template <class... Args>
    requires std::invocable<F&, Args...>
    void operator()(Args&&... args) {
        guarded(sender_, [&] { std::invoke(f_, std::forward<Args>(args)...); });
    }

private:
    QObject* sender_;
    F f_;
};

}  // namespace detail

/// Connects a signal to a callable that runs inside the guard; `context` ends the connection
/// when it dies, as with QObject::connect.
template <class Sender, class Signal, class F>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context, F&& f,
                                       Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(sender, signal, context,
                            detail::GuardedSlot<std::decay_t<F>>(sender, std::forward<F>(f)), type);
}

/// A single-shot timer whose callable runs inside the guard, with `context` as sender.
template <class F>
void singleShotGuarded(int msec, QObject* context, F&& f) {
    QTimer::singleShot(msec, context,
                       [context, f = std::forward<F>(f)]() mutable { guarded(context, f); });
}

}  // namespace ui
