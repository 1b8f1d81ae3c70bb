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

/// One HTTP/1.1 request on a connection of its own, on the calling thread: a connect time-out,
/// the call's deadline for the whole answer, caps on the answer's header and body, redirects
/// refused, no proxy. Emits `done` once, unless cancelled; then either `error()` is set or
/// `body()` holds the whole answer of an accepted status. Cancelling or destroying it closes its
/// connection at once.
class HttpExchange final : public QObject {
    Q_OBJECT
public:
    HttpExchange(const CallLimits& limits, QDeadlineTimer deadline, QObject* parent);
    ~HttpExchange() override;

    void get(const QUrl& url, std::initializer_list<int> acceptedStatuses);
    void post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction,
              const QByteArray& contentType, std::initializer_list<int> acceptedStatuses);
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
};

}  // namespace soap::detail
