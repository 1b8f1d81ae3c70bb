#pragma once

#include <QString>
#include <QUrl>

namespace soap::detail {

/// Parses an address the client may fetch: http or https with a host. Throws SoapError
/// (Address) otherwise; `what` names the address in the message ("WSDL location", "URL").
QUrl httpAddress(const QString& text, const QString& what);
/// The same check for an address already parsed (a soap:address resolved against its WSDL).
QUrl checkHttpAddress(const QUrl& url, const QString& what);
/// The address as messages show it: without user name, password, query or fragment.
QString displayAddress(const QUrl& url);

}  // namespace soap::detail
