#pragma once

#include <QByteArray>

namespace soap {
struct CallLimits;
struct InterfaceDescription;
struct Operation;
}  // namespace soap

namespace soap::detail {

/// The rpc/encoded request of an operation without parameters: soap:Envelope, soap:Body and the
/// operation element in the interface's namespace, empty.
QByteArray requestEnvelope(const InterfaceDescription& interface, const Operation& operation);

/// The `return` element of the operation's answer as xsd:boolean ("true"/"1", "false"/"0", any
/// case, blanks around). Elements are matched by namespace, never by prefix. Throws SoapFault
/// when the body holds a SOAP Fault, SoapError (Answer) for anything else that is not the
/// expected answer, including XML that is not well-formed anywhere in the document or shaped
/// beyond `limits` (attributes of an element, depth).
bool readBooleanReturn(const QByteArray& answer, const InterfaceDescription& interface,
                       const Operation& operation, const CallLimits& limits);

}  // namespace soap::detail
