/*
 * Runs one HTTP/1.1 request over a plain or TLS socket. get and post build the request text, and
 * start either writes it on an adopted connection or opens a fresh one; socket signals then feed
 * an HttpAnswer. A single-shot timer covers the connect timeout and then the call's deadline.
 * answered and fail end the exchange by setting ended_ and emitting done, after which the socket
 * handlers return at once. A request on an adopted connection that closes before any answer byte
 * arrives is sent once more on a fresh connection.
 */
#include "httpexchange.h"

#include <QMetaEnum>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <algorithm>

#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include "address.h"
#include "error.h"
#include "httpanswer.h"

namespace soap::detail {

namespace {

constexpr quint16 httpPort = 80;
constexpr quint16 httpsPort = 443;
// What the socket may hold before we take it; keeps memory near the caps.
constexpr qint64 readBufferBytes = qint64{64} * 1024;

// Common socket errors get wording of their own, and any other is named by its enum key.
QString describe(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return QStringLiteral("connection refused");
        case QAbstractSocket::RemoteHostClosedError:
            return QStringLiteral(
                "the server closed the connection before the answer was complete");
        case QAbstractSocket::HostNotFoundError:
            return QStringLiteral("host not found");
        case QAbstractSocket::SocketTimeoutError:
            return QStringLiteral("the connection timed out");
        case QAbstractSocket::SslHandshakeFailedError:
            return QStringLiteral("the TLS handshake failed");
        case QAbstractSocket::NetworkError:
            return QStringLiteral("the network is not available");
        default:
            return QStringLiteral("network error %1")
                .arg(QString::fromLatin1(
                    QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error)));
    }
}

// Without an explicit port, https gives 443 and any other scheme 80.
quint16 portOf(const QUrl& url) {
    return static_cast<quint16>(
        url.port(url.scheme() == QLatin1String("https") ? httpsPort : httpPort));
}

QByteArray requestHead(const QByteArray& method, const QUrl& url, bool keepAlive) {
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) {
        target = "/";
    }
    if (url.hasQuery()) {
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // An IPv6 literal is bracketed, giving for example "[::1]:8080".
    if (host.contains(':')) {
        host = '[' + host + ']';
    }
    if (url.port() >= 0) {
        host += ':' + QByteArray::number(url.port());
    }
    // The answer comes whole and plain: no compression that would inflate behind the size cap.
    return method + ' ' + target + " HTTP/1.1\r\nHost: " + host +
           (keepAlive ? "\r\n" : "\r\nConnection: close\r\n") + "Accept-Encoding: identity\r\n";
}

}  // namespace

HttpExchange::HttpExchange(const CallLimits& limits, QDeadlineTimer deadline, QObject* parent)
    : QObject(parent), limits_(limits), deadline_(deadline) {
    // One timer, for whichever limit comes first: hundreds of exchanges may run at once.
    timer_.setSingleShot(true);
    // connecting_, set by the last armTimer, decides which timeout is reported.
    connect(&timer_, &QTimer::timeout, this, [this] {
        fail(std::make_exception_ptr(
            connecting_
                ? SoapError(ErrorKind::Timeout, QStringLiteral("could not connect within %1 ms")
                                                    .arg(limits_.connectTimeout.count()))
                : SoapError(ErrorKind::Timeout, QStringLiteral("no complete answer within %1 ms")
                                                    .arg(limits_.callTimeout.count()))));
    });
}

void HttpExchange::armTimer(bool connecting) {
    const std::chrono::milliseconds left(std::max<qint64>(deadline_.remainingTime(), 0));
    // The connect timeout counts only when it is shorter than the time left: with 5000 ms against
    // 3000 ms left, the timer runs 3000 ms and connecting_ is false.
    connecting_ = connecting && limits_.connectTimeout < left;
    timer_.start(connecting_ ? limits_.connectTimeout : left);
}

HttpExchange::~HttpExchange() {
    closeSocket();
}

void HttpExchange::get(const QUrl& url, std::initializer_list<int> acceptedStatuses) {
    // Without "Connection: close", the answer may leave the connection for the request that
    // follows.
    start(url, requestHead("GET", url, true) + "\r\n", acceptedStatuses);
}

void HttpExchange::post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction,
                        const QByteArray& contentType,
                        std::initializer_list<int> acceptedStatuses) {
    QByteArray request = requestHead("POST", url, false);
    request += "Content-Type: " + contentType + "\r\n";
    request += "SOAPAction: \"" + soapAction + "\"\r\n";
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    start(url, request + body, acceptedStatuses);
}

void HttpExchange::adopt(QTcpSocket* connection) {
    // Parented to this exchange, so it is destroyed with it; start then writes on it instead of
    // connecting.
    connection->setParent(this);
    socket_ = connection;
    reused_ = true;
}

QTcpSocket* HttpExchange::takeConnection(QObject* parent) {
    QTcpSocket* socket = socket_.data();
    if (socket == nullptr || error_ || socket->state() != QAbstractSocket::ConnectedState) {
        return nullptr;
    }
    // socket_ is cleared first so that closeSocket, and so the destructor, no longer aborts the
    // handed-out socket.
    socket_.clear();
    socket->setParent(parent);
    return socket;
}

bool HttpExchange::sameConnection(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host() == b.host() && portOf(a) == portOf(b);
}

void HttpExchange::start(const QUrl& url, QByteArray request,
                         std::initializer_list<int> acceptedStatuses) {
    url_ = url;
    request_ = std::move(request);
    accepted_.assign(acceptedStatuses);
    answer_ = std::make_unique<HttpAnswer>(limits_.maxDocumentBytes);
    // An adopted socket is already connected, so the timer runs to the deadline and the request is
    // written at once.
    if (reused_ && socket_) {
        attach(socket_.data());
        armTimer(false);
        socket_->write(request_);
        return;
    }
    reused_ = false;
    connectFresh();
}

void HttpExchange::attach(QTcpSocket* socket) {
    connect(socket, &QAbstractSocket::readyRead, this, &HttpExchange::onReadyRead);
    connect(socket, &QAbstractSocket::disconnected, this, &HttpExchange::onDisconnected);
    connect(socket, &QAbstractSocket::errorOccurred, this, &HttpExchange::onSocketError);
}

void HttpExchange::connectFresh() {
    const bool tls = url_.scheme() == QLatin1String("https");
#if QT_CONFIG(ssl)
    QTcpSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
#else
    QTcpSocket* socket = new QTcpSocket(this);
#endif
    socket_ = socket;
    // Terminals are on the store's network; a system proxy would only be in the way.
    socket->setProxy(QNetworkProxy::NoProxy);
    // Keeps the socket's buffer bounded so reads are drained into the size-checked answer in
    // limited amounts.
    socket->setReadBufferSize(readBufferBytes);
    attach(socket);
    armTimer(true);
    const quint16 port = portOf(url_);
#if QT_CONFIG(ssl)
    if (auto* secure = qobject_cast<QSslSocket*>(socket)) {
        // For TLS, the request is written after the handshake completes, not on `connected`.
        connect(secure, &QSslSocket::encrypted, this, &HttpExchange::onConnected);
        secure->connectToHostEncrypted(url_.host(), port);
        return;
    }
#endif
    // Reached only without SSL support in the build and with an https URL.
    if (tls) {
        fail(std::make_exception_ptr(
            SoapError(ErrorKind::Network, QStringLiteral("TLS is not available"))));
        return;
    }
    connect(socket, &QAbstractSocket::connected, this, &HttpExchange::onConnected);
    socket->connectToHost(url_.host(), port);
}

bool HttpExchange::retryFresh() {
    // reused_ is cleared below, so at most one retry happens.
    if (!reused_ || received_) {
        return false;
    }
    reused_ = false;
    closeSocket();
    // request_ and accepted_ from start carry over to the fresh connection unchanged.
    answer_ = std::make_unique<HttpAnswer>(limits_.maxDocumentBytes);
    connectFresh();
    return true;
}

void HttpExchange::cancel() {
    // Setting ended_ first keeps every handler, and so done, from running after a cancel.
    ended_ = true;
    closeSocket();
}

void HttpExchange::onConnected() {
    armTimer(false);
    if (socket_) {
        socket_->write(request_);
    }
}

void HttpExchange::onReadyRead() {
    if (ended_ || !socket_) {
        return;
    }
    try {
        const QByteArray bytes = socket_->readAll();
        // Once any byte has arrived, retryFresh refuses, since the server has already begun
        // answering.
        received_ = received_ || !bytes.isEmpty();
        if (answer_->feed(bytes)) {
            answered();
        }
    } catch (...) {
        fail(std::current_exception());
    }
}

void HttpExchange::onDisconnected() {
    if (ended_ || !socket_) {
        return;
    }
    // Otherwise the last bytes are fed and closed decides whether the answer was complete.
    if (socket_->bytesAvailable() == 0 && retryFresh()) {
        return;
    }
    try {
        answer_->feed(socket_->readAll());
        if (answer_->closed()) {
            answered();
        }
    } catch (...) {
        fail(std::current_exception());
    }
}

void HttpExchange::onSocketError() {
    if (ended_ || !socket_) {
        return;
    }
    const QAbstractSocket::SocketError error = socket_->error();
    // Remote close is left to onDisconnected, so the retry is not attempted twice.
    if (error != QAbstractSocket::RemoteHostClosedError && socket_->bytesAvailable() == 0 &&
        retryFresh()) {
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError) {
        return;  // `disconnected` decides whether the answer was complete
    }
    fail(std::make_exception_ptr(SoapError(ErrorKind::Network, describe(error))));
}

void HttpExchange::answered() {
    status_ = answer_->status();
    // An unaccepted status fails even a complete answer, and its body is not kept.
    if (std::find(accepted_.begin(), accepted_.end(), status_) == accepted_.end()) {
        failOnStatus();
        return;
    }
    body_ = answer_->body();
    ended_ = true;
    // Surplus bytes in the socket would belong to no request, so the connection is kept only when
    // none wait.
    if (answer_->connectionReusable() && socket_ && socket_->bytesAvailable() == 0) {
        // Kept for `takeConnection`; cancelling or destroying this exchange still closes it.
        timer_.stop();
        disconnect(socket_.data(), nullptr, this, nullptr);
    } else {
        closeSocket();
    }
    emit done();
}

void HttpExchange::failOnStatus() {
    QString message;
    if (status_ >= 300 && status_ < 400) {
        // Location may be relative, and resolving it against the request URL gives the full
        // address.
        const QUrl target(QString::fromLatin1(answer_->header("Location")));
        message = QStringLiteral("HTTP %1, a redirect to %2, which is not followed")
                      .arg(status_)
                      .arg(displayAddress(url_.resolved(target)));
    } else {
        const QString reason = QString::fromLatin1(answer_->reason()).left(80);
        message = QStringLiteral("HTTP %1 %2").arg(status_).arg(reason);
    }
    fail(std::make_exception_ptr(SoapError(ErrorKind::Http, message.trimmed())));
}

void HttpExchange::fail(std::exception_ptr error) {
    // Only the first of answered and fail counts, so done is emitted once.
    if (ended_) {
        return;
    }
    ended_ = true;
    error_ = std::move(error);
    closeSocket();
    emit done();
}

void HttpExchange::closeSocket() {
    timer_.stop();
    if (QTcpSocket* socket = socket_.data()) {
        // With socket_ null and signals disconnected, anything abort emits reaches no handler
        // here.
        socket_.clear();
        disconnect(socket, nullptr, this, nullptr);
        socket->abort();
        // We may be inside one of its signals.
        socket->deleteLater();
    }
}

}  // namespace soap::detail
