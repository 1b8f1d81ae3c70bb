#include "httprequestreader.h"

#include <QTcpSocket>

namespace {

constexpr qsizetype maxHeadBytes = 16 * 1024;
constexpr qsizetype maxBodyBytes = 1024 * 1024;

}  // namespace

HttpRequestReader::HttpRequestReader(QTcpSocket* socket) : QObject(socket), socket_(socket) {
    connect(socket, &QTcpSocket::readyRead, this, &HttpRequestReader::onReadyRead);
}

void HttpRequestReader::onReadyRead() {
    if (done_) {
        socket_->readAll();  // one request per connection
        return;
    }
    buffer_ += socket_->readAll();
    if (bodyLength_ < 0) {
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (buffer_.size() > maxHeadBytes) {
                done_ = true;
                emit malformed(431, "Request Header Fields Too Large");
            }
            return;
        }
        if (!parseHead(headEnd)) {
            return;
        }
        buffer_.remove(0, headEnd + 4);
    }
    if (buffer_.size() >= bodyLength_) {
        done_ = true;
        request_.body = buffer_.left(bodyLength_);
        emit request(request_);
    }
}

bool HttpRequestReader::parseHead(qsizetype headEnd) {
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        done_ = true;
        emit malformed(400, "Bad Request");
        return false;
    }
    request_.method = requestLine[0];
    request_.path = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0) {
            request_.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                    lines[i].mid(colon + 1).trimmed());
        }
    }
    if (request_.headers.contains("transfer-encoding")) {
        done_ = true;
        emit malformed(501, "Not Implemented");
        return false;
    }
    bool ok = true;
    const QByteArray length = request_.headers.value("content-length", "0");
    bodyLength_ = length.toLongLong(&ok);
    if (!ok || bodyLength_ < 0 || bodyLength_ > maxBodyBytes) {
        done_ = true;
        emit malformed(400, "Bad Request");
        return false;
    }
    return true;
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
