#pragma once

#include <QByteArray>
#include <QString>

namespace soap::detail {

/// The soap:address location of port `port` of service `service` in a WSDL 1.1 document (names
/// match exactly, elements by namespace). Throws SoapError (Wsdl) when the document is not
/// well-formed, has a DTD, is not a WSDL or lacks the service, the port or its address. `what`
/// names the document in messages.
QString findSoapAddress(const QByteArray& document, const QString& service, const QString& port,
                        const QString& what);

}  // namespace soap::detail
