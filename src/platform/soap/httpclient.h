#pragma once

#include <QObject>
#include <QString>

#include "calllimits.h"

namespace soap {

class SoapCall;

/// SOAP 1.1 over HTTP for the interfaces in the InvokableRegistry. Given a WSDL location with a
/// service and a port name, every call fetches the WSDL and posts to that port's soap:address;
/// given a URL, it posts there directly. Calls run on the calling thread's event loop; no
/// threads of its own, each request on a connection of its own. Redirects are not followed, HTTP/2
/// and proxies are not used.
class HttpClient final : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    /// Calls go through the WSDL document at `location`, to port `port` of service `service`.
    void setWsdl(const QString& location, const QString& service, const QString& port);
    /// Calls go straight to `url`; forgets the WSDL settings.
    void setUrl(const QString& url);
    bool usesWsdl() const { return usesWsdl_; }
    const QString& wsdlLocation() const { return wsdlLocation_; }
    const QString& service() const { return service_; }
    const QString& port() const { return port_; }
    const QString& url() const { return url_; }

    void setLimits(const CallLimits& limits) { limits_ = limits; }
    const CallLimits& limits() const { return limits_; }

    /// Starts `operation` of the registered interface `interfaceName` and returns at once. The
    /// call is a child of this client. Throws SoapError (Usage) when the interface or operation
    /// is not registered or the operation is not one this client can encode (it has parameters,
    /// or its result is not a Boolean), or without a QCoreApplication. Every other failure,
    /// an empty address among them, finishes the call with an error.
    SoapCall* call(const QString& interfaceName, const QString& operation);

    /// Calls and waits (user input excluded), then returns the Boolean answer. Throws
    /// SoapError, or SoapFault when the service answered with a fault.
    bool callBoolean(const QString& interfaceName, const QString& operation);

private:
    bool usesWsdl_ = false;
    QString wsdlLocation_;
    QString service_;
    QString port_;
    QString url_;
    CallLimits limits_;
};

}  // namespace soap
