#pragma once

#include <QString>

namespace soap {
class SoapCall;
}  // namespace soap

namespace pdv {

/// Learns how the PDV change guard goes: a screen shows progress and the message in its
/// window, the headless tool prints them.
class GuardObserver {
public:
    virtual ~GuardObserver() = default;

    /// Before a terminal is checked; `index` counts from 1 to `total`. Nothing by default.
    virtual void progress(const QString& /*codigoPdv*/, const QString& /*codigoEmpresa*/,
                          int /*index*/, int /*total*/) {}
    /// The message that refuses the change; \r breaks its lines.
    virtual void message(const QString& text) = 0;
    /// True once the user gave up waiting: the walk stops and refuses the change without a
    /// message.
    virtual bool cancelled() { return false; }
    /// Waits until a terminal's status call finishes, or until the user gives up (then
    /// `cancelled` is true). By default the event loop runs without user input until it
    /// finishes; the call's time-out bounds the wait.
    virtual void waitFor(soap::SoapCall& call);
};

}  // namespace pdv
