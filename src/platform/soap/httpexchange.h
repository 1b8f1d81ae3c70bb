#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <initializer_list>
#include <vector>

#include "calllimits.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace soap::detail {

/// One HTTP request under the client's limits: a connect time-out, a time-out over the whole
/// exchange, a cap on the answer's size, redirects refused, HTTP/1.1 only. Emits `done` once,
/// unless cancelled; then either `error()` is set or `body()` holds the whole answer of an
/// accepted status.
class HttpExchange final : public QObject {
    Q_OBJECT
public:
    HttpExchange(QNetworkAccessManager& network, const CallLimits& limits, QObject* parent);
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
    QNetworkRequest request(const QUrl& url) const;
    void start(QNetworkReply* reply, std::initializer_list<int> acceptedStatuses);
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void onConnected();
    bool readChunk();
    void failOnStatus();
    void fail(std::exception_ptr error);
    void detachReply();

    QNetworkAccessManager& network_;
    CallLimits limits_;
    QUrl url_;
    QPointer<QNetworkReply> reply_;
    QTimer connectTimer_;
    QTimer exchangeTimer_;
    std::vector<int> accepted_;
    QByteArray body_;
    int status_ = 0;
    std::exception_ptr error_;
    bool ended_ = false;
};

}  // namespace soap::detail
