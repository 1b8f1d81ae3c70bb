#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <initializer_list>
#include <memory>
#include <vector>

#include "calllimits.h"

class QTcpSocket;

namespace soap::detail {

class HttpAnswer;

/// One HTTP/1.1 request, on the calling thread: a connect time-out, the call's deadline for the
/// whole answer, caps on the answer's header and body, redirects refused, no proxy. Emits `done`
/// once, unless cancelled; then either `error()` is set or `body()` holds the whole answer of an
/// accepted status. Cancelling or destroying it closes its connection at once, unless
/// `takeConnection` took it first.
class HttpExchange final : public QObject {
    Q_OBJECT
public:
    HttpExchange(const CallLimits& limits, QDeadlineTimer deadline, QObject* parent);
    ~HttpExchange() override;

    /// Asks the server to keep the connection open for a request that follows.
    void get(const QUrl& url, std::initializer_list<int> acceptedStatuses);
    /// The last request of its connection.
    void post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction,
              const QByteArray& contentType, std::initializer_list<int> acceptedStatuses);
    /// Sends the next request on `connection`, an open connection (from `takeConnection`) to
    /// the request's scheme, host and port; the exchange owns it. When the server closes it
    /// before a byte of the answer arrived, the request goes once on a fresh connection.
    void adopt(QTcpSocket* connection);
    /// After a successful `done`: the connection, when the answer left it open for another
    /// request, now a child of `parent`; else null.
    QTcpSocket* takeConnection(QObject* parent);
    /// Whether `a` and `b` are served on one connection: same scheme, host and port.
    static bool sameConnection(const QUrl& a, const QUrl& b);
    /// Stops the request without emitting `done`.
    void cancel();

    std::exception_ptr error() const { return error_; }
    int status() const { return status_; }
    const QUrl& url() const { return url_; }
    const QByteArray& body() const { return body_; }

signals:
    void done();

private:
    void start(const QUrl& url, QByteArray request, std::initializer_list<int> acceptedStatuses);
    void connectFresh();
    void attach(QTcpSocket* socket);
    /// The adopted connection closed with nothing of the answer read: the server let it go
    /// before it saw the request.
    bool retryFresh();
    void onConnected();
    void onReadyRead();
    void onDisconnected();
    void onSocketError();
    void answered();
    void failOnStatus();
    void fail(std::exception_ptr error);
    void closeSocket();
    /// Until the connect time-out while `connecting` and it comes first, else the call's deadline.
    void armTimer(bool connecting);

    CallLimits limits_;
    QDeadlineTimer deadline_;
    QUrl url_;
    QByteArray request_;
    QPointer<QTcpSocket> socket_;
    std::unique_ptr<HttpAnswer> answer_;
    QTimer timer_;
    bool connecting_ = false;  // the timer stands for the connect time-out, not the call's
    std::vector<int> accepted_;
    QByteArray body_;
    int status_ = 0;
    std::exception_ptr error_;
    bool ended_ = false;
    bool reused_ = false;    // the request went on an adopted connection
    bool received_ = false;  // a byte of the answer arrived
};

}  // namespace soap::detail
