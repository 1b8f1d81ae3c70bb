/*
 * Starts SOAP calls to registered interfaces. The client holds the endpoint and the limits;
 * setWsdl and setUrl each clear the other's settings. call checks the operation, copies the
 * settings into a CallSetup and starts a SoapCall with it. callBoolean makes such a call and waits
 * for the result.
 */
#include "httpclient.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>

#include "callsetup.h"
#include "error.h"
#include "invokableregistry.h"
#include "soapcall.h"

namespace soap {

namespace {

/// This client writes no parameters and reads a Boolean `return` only.
void requireEncodable(const InterfaceDescription& interface, const Operation& operation) {
    // Only parameterless Boolean operations pass, and anything else is a Usage error before any
    // network activity.
    if (operation.parameters.empty() && operation.result == ValueType::Boolean) {
        return;
    }
    throw SoapError(
        ErrorKind::Usage,
        QStringLiteral("Web service operation %1.%2 cannot be called: the SOAP client encodes only "
                       "operations without parameters that return a Boolean")
            .arg(interface.name, operation.name));
}

}  // namespace

HttpClient::HttpClient(QObject* parent) : QObject(parent) {}

HttpClient::~HttpClient() = default;

void HttpClient::setWsdl(const QString& location, const QString& service, const QString& port) {
    usesWsdl_ = true;
    wsdlLocation_ = location;
    service_ = service;
    port_ = port;
    url_.clear();
}

void HttpClient::setUrl(const QString& url) {
    usesWsdl_ = false;
    url_ = url;
    wsdlLocation_.clear();
    service_.clear();
    port_.clear();
}

SoapCall* HttpClient::call(const QString& interfaceName, const QString& operation) {
    if (QCoreApplication::instance() == nullptr) {
        throw SoapError(ErrorKind::Usage,
                        QStringLiteral("Web service calls need a QCoreApplication"));
    }
    const auto refuse = [&](const QString& why) {
        throw SoapError(ErrorKind::Usage,
                        QStringLiteral("Web service operation %1.%2 cannot be called: %3")
                            .arg(interfaceName, operation, why));
    };
    if (!InvokableRegistry::instance().contains(interfaceName)) {
        refuse(QStringLiteral("the interface is not registered"));
    }
    // The settings are copied into the setup, so a later setWsdl, setUrl or setLimits does not
    // change a call already started.
    auto setup = std::make_unique<detail::CallSetup>();
    setup->interface = InvokableRegistry::instance().find(interfaceName);
    const Operation* found = setup->interface.findOperation(operation);
    if (found == nullptr) {
        refuse(QStringLiteral("the interface has no such operation"));
    }
    requireEncodable(setup->interface, *found);
    setup->operation = *found;
    setup->limits = limits_;
    setup->viaWsdl = usesWsdl_;
    setup->wsdlLocation = wsdlLocation_;
    setup->service = service_;
    setup->port = port_;
    setup->url = url_;
    // As a child of this client, the call is destroyed along with the client.
    auto* call = new SoapCall(std::move(setup), this);
    call->start();
    return call;
}

bool HttpClient::callBoolean(const QString& interfaceName, const QString& operation) {
    // The QPointer becomes null if the call is deleted during the wait, and the check below
    // depends on that.
    QPointer<SoapCall> call = this->call(interfaceName, operation);
    // Deletes the call on every exit, including when result throws; deleting through a null
    // pointer does nothing.
    const auto release = qScopeGuard([&call] { delete call.data(); });
    call->waitForFinished();
    if (!call) {
        throw SoapError(
            ErrorKind::Aborted,
            QStringLiteral(
                "Web service call %1.%2 failed: the client was destroyed during the call")
                .arg(interfaceName, operation));
    }
    return call->result();
}

}  // namespace soap
