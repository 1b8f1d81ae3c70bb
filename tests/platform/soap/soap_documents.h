#pragma once

#include <QByteArray>
#include <QString>

namespace soaptest {

/// An answer to statusWS in the form a service of this interface sends, around `returnText`.
QByteArray statusAnswer(const QByteArray& returnText);
/// A SOAP 1.1 Fault envelope.
QByteArray faultAnswer(const QByteArray& faultString);
/// A WSDL document with service `service` holding port `port`, whose soap:address is `location`
/// (no soap:address when `location` is empty).
QByteArray wsdlDocument(const QString& service, const QString& port, const QString& location);

}  // namespace soaptest
