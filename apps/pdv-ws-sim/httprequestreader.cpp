/*
 * Reads a socket's requests one at a time through an HttpRequestParser. onReadyRead feeds the
 * parser and emits request or malformed, then reads nothing more until answer is called. answer
 * writes the reply through sendAnswer. On a connection that stays open it resets the parser and
 * the timer for the next request. The one idle timer means two things, chosen by between_: before
 * a request is complete it leads to a 408, and between requests it closes the connection. The
 * reader is a child of the socket and is deleted with it.
 */
#include "httprequestreader.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// HTTP/1.0 always closes. HTTP/1.1 stays open unless the Connection header contains "close" in any
// letter case.
bool keepsOpen(const HttpRequest& request) {
    return request.version == "HTTP/1.1" &&
           !request.headers.value("connection").toLower().contains("close");
}

}  // namespace

HttpRequestReader::HttpRequestReader(QTcpSocket* socket, int idleTimeoutMs)
    : QObject(socket), socket_(socket), idle_(new QTimer(this)) {
    // What waits unread while a request is answered: bounded like one request.
    socket->setReadBufferSize(HttpRequestParser::maxHeadBytes + HttpRequestParser::maxBodyBytes);
    idle_->setSingleShot(true);
    idle_->setInterval(idleTimeoutMs);
    connect(idle_, &QTimer::timeout, this, &HttpRequestReader::onIdle);
    connect(socket, &QTcpSocket::readyRead, this, &HttpRequestReader::onReadyRead);
    idle_->start();
}

void HttpRequestReader::onIdle() {
    if (between_) {
        socket_->disconnectFromHost();  // a kept connection nobody uses any more
        return;
    }
    // A timeout is answered like a refused request. answering_ stops further reads, and answer
    // then closes the connection because the parser is not Complete.
    answering_ = true;
    emit malformed(408, "Request Timeout");
}

void HttpRequestReader::onReadyRead() {
    // A client that sends before its answer waits in the bounded read buffer.
    if (answering_) {
        return;
    }
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty()) {
        return;
    }
    // The first bytes of a next request end the between-requests wait, so a later timeout now
    // means a 408 instead of a close.
    between_ = false;
    switch (parser_.feed(bytes)) {
        case HttpRequestParser::State::Incomplete:
            // Restarting on every chunk makes the timeout measure silence, not the request's total
            // time.
            idle_->start();
            return;
        case HttpRequestParser::State::Complete:
            idle_->stop();
            answering_ = true;
            emit request(parser_.request());
            return;
        case HttpRequestParser::State::Refused:
            idle_->stop();
            answering_ = true;
            emit malformed(parser_.status(), parser_.reason());
            return;
    }
}

void HttpRequestReader::answer(int status, const QByteArray& reason, const QByteArray& body,
                               const QByteArray& contentType) {
    // A refused or timed-out request never keeps the connection open.
    const bool keepOpen =
        parser_.state() == HttpRequestParser::State::Complete && keepsOpen(parser_.request());
    sendAnswer(socket_, status, reason, body, contentType, keepOpen);
    if (!keepOpen) {
        return;  // nothing more is read: the connection closes once the answer is out
    }
    // A fresh parser for the next request; anything left in the old parser's buffer is gone.
    parser_ = {};
    answering_ = false;
    between_ = true;
    idle_->start();
    // Bytes that arrived while answering_ stayed in the socket, and readyRead may not fire again
    // for them. Reading is therefore queued to run once this call returns.
    if (socket_->bytesAvailable() > 0) {
        QMetaObject::invokeMethod(this, &HttpRequestReader::onReadyRead, Qt::QueuedConnection);
    }
}

void sendAnswer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body,
                const QByteArray& contentType, bool keepOpen) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    // Only a closing answer carries Connection: close; a kept connection's head ends without a
    // Connection header.
    head += keepOpen ? "\r\n" : "Connection: close\r\n\r\n";
    socket->write(head + body);
    if (!keepOpen) {
        socket->disconnectFromHost();  // after the pending bytes are written
    }
}
