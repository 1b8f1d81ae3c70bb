#pragma once

#include <QString>

#include "calllimits.h"
#include "interfacedescription.h"

namespace soap::detail {

/// What a call needs of its client, copied when it starts, so changing the client later does not
/// change a call already running.
struct CallSetup {
    CallLimits limits;
    bool viaWsdl = false;
    QString wsdlLocation;
    QString service;
    QString port;
    QString url;
    InterfaceDescription interface;
    Operation operation;
};

}  // namespace soap::detail
