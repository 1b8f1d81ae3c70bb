/*
 * Drives one SOAP call as a small state machine on the event loop. start either posts straight to
 * the configured URL or first GETs the WSDL document; onWsdlFetched pulls the soap:address out of
 * that document and calls post; onAnswered reads the Boolean return. Each step holds one
 * HttpExchange in exchange_, created by newExchange and released with dropExchange, and the WSDL
 * fetch's socket may be handed to the request when both reach the same server. step_ and stepUrl_
 * feed context, which prefixes every failure message, and every ending goes through finish, which
 * records the outcome once and emits finished.
 */
#include "soapcall.h"

#include <QEventLoop>
#include <QPointer>
#include <QTcpSocket>
#include <utility>

#include "address.h"
#include "callsetup.h"
#include "envelope.h"
#include "error.h"
#include "httpexchange.h"
#include "wsdl.h"

namespace soap {

namespace {

constexpr int httpOk = 200;
constexpr int httpServerError = 500;  // SOAP 1.1 sends faults with it

/// The same error with the call's context in front of its message.
std::exception_ptr withContext(const QString& context, const std::exception_ptr& error) {
    // Rethrowing is how the exception's type is learned. A fault keeps its fault code and fault
    // string, any other SoapError keeps its kind, and any other std::exception becomes an Answer
    // error.
    try {
        std::rethrow_exception(error);
    } catch (const SoapFault& fault) {
        return std::make_exception_ptr(
            SoapFault(context + fault.message(), fault.faultCode(), fault.faultString()));
    } catch (const SoapError& failure) {
        return std::make_exception_ptr(SoapError(failure.kind(), context + failure.message()));
    } catch (const std::exception& other) {
        return std::make_exception_ptr(
            SoapError(ErrorKind::Answer, context + QString::fromUtf8(other.what())));
    }
}

}  // namespace

SoapCall::SoapCall(std::unique_ptr<detail::CallSetup> setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)) {}

SoapCall::~SoapCall() = default;  // the exchange, a child, lets go of its reply

QString SoapCall::operationName() const {
    return setup_->operation.name;
}

bool SoapCall::result() const {
    if (!finished_) {
        throw SoapError(
            ErrorKind::Usage,
            QStringLiteral("Web service call %1 has not finished yet").arg(operationName()));
    }
    if (error_) {
        std::rethrow_exception(error_);
    }
    return result_;
}

QString SoapCall::errorMessage() const {
    if (!error_) {
        return {};
    }
    try {
        std::rethrow_exception(error_);
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    }
}

void SoapCall::start() {
    // One deadline covers every step: each HttpExchange is given it, and requireTimeLeft checks it
    // again after a document has been read.
    deadline_.setRemainingTime(setup_->limits.callTimeout);
    try {
        if (!setup_->viaWsdl) {
            post(detail::httpAddress(setup_->url, QStringLiteral("URL")));
            return;
        }
        const QUrl wsdl =
            detail::httpAddress(setup_->wsdlLocation, QStringLiteral("WSDL location"));
        if (setup_->service.isEmpty() || setup_->port.isEmpty()) {
            throw SoapError(ErrorKind::Wsdl, QStringLiteral("no service or port name given"));
        }
        step_ = Step::FetchingWsdl;
        stepUrl_ = wsdl;
        newExchange(&SoapCall::onWsdlFetched)->get(wsdl, {httpOk});
    } catch (...) {
        // Reported through `finished` like every failure, once the caller could connect to it.
        QMetaObject::invokeMethod(
            this, [this, error = std::current_exception()] { failWith(error); },
            Qt::QueuedConnection);
    }
}

void SoapCall::onWsdlFetched() {
    const std::exception_ptr error = exchange_->error();
    const QUrl wsdl = exchange_->url();
    const QByteArray document = exchange_->body();
    // Taken before dropExchange cancels the exchange, so the WSDL fetch's socket is still
    // available for post to reuse.
    connection_ = exchange_->takeConnection(this);
    dropExchange();
    if (error) {
        failWith(error);
        return;
    }
    step_ = Step::ReadingWsdl;
    try {
        const QString what =
            QStringLiteral("the WSDL document at %1").arg(detail::displayAddress(wsdl));
        const QString location =
            detail::findSoapAddress(document, setup_->service, setup_->port, what, setup_->limits);
        requireTimeLeft();
        post(detail::checkHttpAddress(
            wsdl.resolved(QUrl(location)),
            QStringLiteral("soap:address of port \"%1\"").arg(setup_->port)));
    } catch (...) {
        failWith(std::current_exception());
    }
}

void SoapCall::post(const QUrl& url) {
    const detail::CallSetup& setup = *setup_;
    // stepUrl_ now names the request's URL for context, and the previous one, the WSDL's, decides
    // whether its socket may be reused.
    const QUrl previous = std::exchange(stepUrl_, url);
    step_ = Step::Posting;
    const QByteArray contentType = "text/xml; charset=" + setup.interface.encoding.toLatin1();
    detail::HttpExchange* exchange = newExchange(&SoapCall::onAnswered);
    // One connection per call where the server allows: the request follows the WSDL fetch.
    if (connection_ != nullptr && detail::HttpExchange::sameConnection(previous, url)) {
        exchange->adopt(std::exchange(connection_, nullptr));
    }
    // This runs whether or not the socket was adopted: after an adoption connection_ is already
    // null, otherwise the unused socket is closed.
    dropConnection();
    // The accepted statuses include 500, so a fault's body reaches onAnswered to be read instead
    // of failing on its status alone.
    exchange->post(url, detail::requestEnvelope(setup.interface, setup.operation),
                   setup.interface.soapAction(setup.operation.name).toUtf8(), contentType,
                   {httpOk, httpServerError});
}

void SoapCall::onAnswered() {
    std::exception_ptr error = exchange_->error();
    const int status = exchange_->status();
    const QByteArray answer = exchange_->body();
    dropExchange();
    if (error) {
        failWith(error);
        return;
    }
    bool value = false;
    try {
        value =
            detail::readBooleanReturn(answer, setup_->interface, setup_->operation, setup_->limits);
        requireTimeLeft();
        // A 500 whose body still reads as a plain Boolean answer is treated as a failure, since
        // SOAP 1.1 sends faults with 500.
        if (status == httpServerError) {
            throw SoapError(ErrorKind::Http,
                            QStringLiteral("HTTP 500 with an answer that is no SOAP fault"));
        }
    } catch (const SoapFault&) {
        failWith(std::current_exception());
        return;
    } catch (const SoapError& failure) {
        // On a 500, a body that could not be read is reported as an HTTP error with the reader's
        // message appended. Timeout and HTTP errors keep their own kind and message.
        if (status == httpServerError && failure.kind() != ErrorKind::Http &&
            failure.kind() != ErrorKind::Timeout) {
            failWith(std::make_exception_ptr(SoapError(
                ErrorKind::Http, QStringLiteral("HTTP 500 with an answer that is no SOAP fault: ") +
                                     failure.message())));
        } else {
            failWith(std::current_exception());
        }
        return;
    }
    result_ = value;
    finish(nullptr);
}

detail::HttpExchange* SoapCall::newExchange(void (SoapCall::*onDone)()) {
    exchange_ = new detail::HttpExchange(setup_->limits, deadline_, this);
    connect(exchange_, &detail::HttpExchange::done, this, onDone);
    return exchange_;
}

void SoapCall::dropExchange() {
    if (exchange_ != nullptr) {
        exchange_->cancel();
        exchange_->deleteLater();  // we may be inside its `done`
        exchange_ = nullptr;
    }
}

void SoapCall::dropConnection() {
    if (connection_ != nullptr) {
        connection_->abort();
        connection_->deleteLater();  // we may be inside one of its signals
        connection_ = nullptr;
    }
}

void SoapCall::abort() {
    if (finished_) {
        return;
    }
    dropExchange();
    // The message starts with the current step's context, for instance "Web service call I.op to
    // <address> failed: aborted" while posting.
    finish(std::make_exception_ptr(
        SoapError(ErrorKind::Aborted, context() + QStringLiteral("aborted"))));
}

void SoapCall::waitForFinished() {
    if (finished_) {
        return;
    }
    QEventLoop loop;
    connect(this, &SoapCall::finished, &loop, &QEventLoop::quit);
    // A call deleted before it finishes never emits finished, so destroyed also ends the loop.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString SoapCall::context() const {
    const QString name = setup_->interface.name + QLatin1Char('.') + setup_->operation.name;
    switch (step_) {
        case Step::FetchingWsdl:
            return QStringLiteral("Web service call %1 failed: fetching the WSDL document %2: ")
                .arg(name, detail::displayAddress(stepUrl_));
        case Step::Posting:
            return QStringLiteral("Web service call %1 to %2 failed: ")
                .arg(name, detail::displayAddress(stepUrl_));
        // No address is added here: while the WSDL is read, the messages that findSoapAddress
        // throws already name the document.
        case Step::Starting:
        case Step::ReadingWsdl:
            break;
    }
    return QStringLiteral("Web service call %1 failed: ").arg(name);
}

void SoapCall::requireTimeLeft() const {
    if (deadline_.hasExpired()) {
        throw SoapError(ErrorKind::Timeout, QStringLiteral("no complete answer within %1 ms")
                                                .arg(setup_->limits.callTimeout.count()));
    }
}

void SoapCall::failWith(const std::exception_ptr& error) {
    finish(withContext(context(), error));
}

void SoapCall::finish(std::exception_ptr error) {
    if (finished_) {
        return;
    }
    finished_ = true;
    // The spare WSDL socket is closed on every ending, whether success, failure or abort.
    dropConnection();
    error_ = std::move(error);
    emit finished();  // last: a slot may delete this call
}

}  // namespace soap
