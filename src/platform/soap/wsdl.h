#pragma once

#include <QByteArray>
#include <QString>

namespace soap {
struct CallLimits;
}  // namespace soap

namespace soap::detail {

/// The soap:address location of port `port` of service `service` in a WSDL 1.1 document (names
/// match exactly, elements by namespace). Throws SoapError (Wsdl) when the document is not
/// well-formed, has a DTD, is shaped beyond `limits` (attributes of an element, depth), is not a
/// WSDL or lacks the service, the port or its address. `what` names the document in messages.
QString findSoapAddress(const QByteArray& document, const QString& service, const QString& port,
                        const QString& what, const CallLimits& limits);

}  // namespace soap::detail
