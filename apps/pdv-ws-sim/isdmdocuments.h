#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

/// The XML the simulated IsDM service publishes and answers with.
namespace isdm {

extern const QLatin1String interfaceNamespace;  // urn:u_sDM-IsDM

/// The WSDL 1.1 document of the service whose port listens on 127.0.0.1:`port`.
QByteArray wsdlDocument(quint16 port);
/// The answer to statusWS.
QByteArray statusAnswer(bool status);
QByteArray faultAnswer(const QString& faultCode, const QString& faultString);

/// The operation element of a request body: {namespace}name. Empty when the body is not a SOAP
/// 1.1 envelope with one, carries a DTD, or goes beyond the XmlLimits.
struct RequestedOperation {
    QString namespaceUri;
    QString name;
};
std::optional<RequestedOperation> requestedOperation(const QByteArray& body);

/// True for the ten operations of the interface.
bool isOperation(const QString& name);

}  // namespace isdm
