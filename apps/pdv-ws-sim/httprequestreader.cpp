#include "httprequestreader.h"

#include <QTcpSocket>
#include <QTimer>

HttpRequestReader::HttpRequestReader(QTcpSocket* socket, int idleTimeoutMs)
    : QObject(socket), socket_(socket), idle_(new QTimer(this)) {
    idle_->setSingleShot(true);
    idle_->setInterval(idleTimeoutMs);
    connect(idle_, &QTimer::timeout, this, [this] { emit malformed(408, "Request Timeout"); });
    connect(socket, &QTcpSocket::readyRead, this, &HttpRequestReader::onReadyRead);
    idle_->start();
}

void HttpRequestReader::onReadyRead() {
    // Read also after the request, so nothing piles up: one request per connection. The timer
    // runs exactly while the request is still coming.
    const QByteArray bytes = socket_->readAll();
    if (!idle_->isActive()) {
        return;
    }
    switch (parser_.feed(bytes)) {
        case HttpRequestParser::State::Incomplete:
            idle_->start();
            return;
        case HttpRequestParser::State::Complete:
            idle_->stop();
            emit request(parser_.request());
            return;
        case HttpRequestParser::State::Refused:
            idle_->stop();
            emit malformed(parser_.status(), parser_.reason());
            return;
    }
}

void sendAnswer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body,
                const QByteArray& contentType) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + body);
    socket->disconnectFromHost();  // after the pending bytes are written
}
