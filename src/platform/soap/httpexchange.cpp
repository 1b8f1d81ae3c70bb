#include "httpexchange.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>

#include "address.h"
#include "error.h"

namespace soap::detail {

namespace {

// Chunks the reply may buffer before we read them; keeps memory near the cap.
constexpr qint64 readBufferBytes = 64 * 1024;

/// Errors below 200 are the network's and the proxy's; the others come with an HTTP status.
bool isTransportError(QNetworkReply::NetworkError error) {
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

QString describe(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("connection refused");
        case QNetworkReply::RemoteHostClosedError:
            return QStringLiteral(
                "the server closed the connection before the answer was complete");
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("host not found");
        case QNetworkReply::TimeoutError:
            return QStringLiteral("the connection timed out");
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("the TLS handshake failed");
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return QStringLiteral("the network is not available");
        case QNetworkReply::ProtocolFailure:
            return QStringLiteral("the answer is not valid HTTP");
        default:
            return QStringLiteral("network error %1")
                .arg(QString::fromLatin1(
                    QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
    }
}

}  // namespace

HttpExchange::HttpExchange(QNetworkAccessManager& network, const CallLimits& limits,
                           QObject* parent)
    : QObject(parent), network_(network), limits_(limits) {
    connectTimer_.setSingleShot(true);
    exchangeTimer_.setSingleShot(true);
    connect(&connectTimer_, &QTimer::timeout, this, [this] {
        fail(std::make_exception_ptr(SoapError(
            ErrorKind::Timeout,
            QStringLiteral("could not connect within %1 ms").arg(limits_.connectTimeout.count()))));
    });
    connect(&exchangeTimer_, &QTimer::timeout, this, [this] {
        fail(std::make_exception_ptr(
            SoapError(ErrorKind::Timeout, QStringLiteral("no complete answer within %1 ms")
                                              .arg(limits_.exchangeTimeout.count()))));
    });
}

HttpExchange::~HttpExchange() {
    detachReply();
}

QNetworkRequest HttpExchange::request(const QUrl& url) const {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Qt would otherwise inflate a compressed answer behind the size cap's back.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

void HttpExchange::get(const QUrl& url, std::initializer_list<int> acceptedStatuses) {
    url_ = url;
    start(network_.get(request(url)), acceptedStatuses);
}

void HttpExchange::post(const QUrl& url, const QByteArray& body, const QByteArray& soapAction,
                        const QByteArray& contentType,
                        std::initializer_list<int> acceptedStatuses) {
    url_ = url;
    QNetworkRequest request = this->request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("SOAPAction", '"' + soapAction + '"');
    start(network_.post(request, body), acceptedStatuses);
}

void HttpExchange::start(QNetworkReply* reply, std::initializer_list<int> acceptedStatuses) {
    reply_ = reply;
    accepted_.assign(acceptedStatuses);
    reply->setReadBufferSize(readBufferBytes);
    connect(reply, &QNetworkReply::requestSent, this, &HttpExchange::onConnected);
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &HttpExchange::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);
    connectTimer_.start(limits_.connectTimeout);
    exchangeTimer_.start(limits_.exchangeTimeout);
}

void HttpExchange::cancel() {
    ended_ = true;
    detachReply();
}

void HttpExchange::onConnected() {
    connectTimer_.stop();
}

void HttpExchange::onMetaData() {
    connectTimer_.stop();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxAnswerBytes) {
        fail(std::make_exception_ptr(
            SoapError(ErrorKind::TooLarge,
                      QStringLiteral("the answer announces %1 bytes, more than the limit of %2")
                          .arg(length.toLongLong())
                          .arg(limits_.maxAnswerBytes))));
    }
}

void HttpExchange::onReadyRead() {
    connectTimer_.stop();
    readChunk();
}

bool HttpExchange::readChunk() {
    if (body_.size() + reply_->bytesAvailable() > limits_.maxAnswerBytes) {
        fail(std::make_exception_ptr(SoapError(
            ErrorKind::TooLarge, QStringLiteral("the answer is larger than the limit of %1 bytes")
                                     .arg(limits_.maxAnswerBytes))));
        return false;
    }
    body_ += reply_->readAll();
    return true;
}

void HttpExchange::onFinished() {
    if (!readChunk()) {
        return;
    }
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || isTransportError(reply_->error())) {
        fail(std::make_exception_ptr(SoapError(ErrorKind::Network, describe(reply_->error()))));
        return;
    }
    status_ = status.toInt();
    if (std::find(accepted_.begin(), accepted_.end(), status_) == accepted_.end()) {
        failOnStatus();
        return;
    }
    detachReply();
    ended_ = true;
    emit done();
}

void HttpExchange::failOnStatus() {
    QString message;
    if (status_ >= 300 && status_ < 400) {
        const QUrl target = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        message = QStringLiteral("HTTP %1, a redirect to %2, which is not followed")
                      .arg(status_)
                      .arg(displayAddress(url_.resolved(target)));
    } else {
        const QString reason =
            reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().left(80);
        message = QStringLiteral("HTTP %1 %2").arg(status_).arg(reason);
    }
    fail(std::make_exception_ptr(SoapError(ErrorKind::Http, message.trimmed())));
}

void HttpExchange::fail(std::exception_ptr error) {
    if (ended_) {
        return;
    }
    ended_ = true;
    error_ = std::move(error);
    detachReply();
    emit done();
}

void HttpExchange::detachReply() {
    connectTimer_.stop();
    exchangeTimer_.stop();
    if (QNetworkReply* reply = reply_.data()) {
        reply_.clear();
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        // We may be inside one of its signals.
        reply->deleteLater();
    }
}

}  // namespace soap::detail
