#pragma once

#include <QString>
#include <stdexcept>

namespace soap {

/// What went wrong, for callers that react differently (a reason column, a retry); the message
/// says the same in words.
enum class ErrorKind {
    Usage,     // interface or operation not registered, or not one this client can encode
    Address,   // no WSDL location or URL, or not an http/https address
    Network,   // no connection, connection reset, host not found
    Timeout,   // no connection or no complete answer within the call's time-outs
    Http,      // an HTTP status the exchange does not accept (404, a redirect, 500 without fault)
    TooLarge,  // a document above the client's size cap
    Wsdl,      // not a WSDL document, or the service, port or soap:address is not in it
    Answer,    // not well-formed, a DTD, not the expected envelope, or not a valid result
    Fault,     // the service answered with a SOAP fault (SoapFault)
    Aborted,   // the caller aborted the call
};

/// Every failure of the SOAP client. The message names the operation and the address (without
/// user name, password or query) and never carries request data.
class SoapError : public std::runtime_error {
public:
    SoapError(ErrorKind kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind) {}
    ErrorKind kind() const noexcept { return kind_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    ErrorKind kind_;
};

/// A SOAP Fault sent by the service, with its faultcode and faultstring as sent.
class SoapFault : public SoapError {
public:
    SoapFault(const QString& message, const QString& faultCode, const QString& faultString)
        : SoapError(ErrorKind::Fault, message), faultCode_(faultCode), faultString_(faultString) {}
    const QString& faultCode() const noexcept { return faultCode_; }
    const QString& faultString() const noexcept { return faultString_; }

private:
    QString faultCode_;
    QString faultString_;
};

}  // namespace soap
