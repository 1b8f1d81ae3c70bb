#pragma once

#include <QString>
#include <map>

#include "interfacedescription.h"

namespace soap {

/// The interfaces the process can call, recorded once when their unit loads. Used from the
/// user-interface thread only.
class InvokableRegistry final {
public:
    static InvokableRegistry& instance();

    /// Records an interface, replacing one of the same name (a library loaded again). Throws
    /// SoapError (Usage) for an empty name or namespace, an encoding other than UTF-8, or an
    /// operation name that is empty, not an XML name, or used twice.
    void registerInterface(const InterfaceDescription& description);
    bool contains(const QString& interfaceName) const;
    /// A copy, so a later registration cannot change a call already running. Throws SoapError
    /// (Usage) when the interface is not registered.
    InterfaceDescription find(const QString& interfaceName) const;
    void unregisterInterface(const QString& interfaceName);

    InvokableRegistry(const InvokableRegistry&) = delete;
    InvokableRegistry& operator=(const InvokableRegistry&) = delete;

private:
    InvokableRegistry() = default;
    std::map<QString, InterfaceDescription> interfaces_;
};

}  // namespace soap
