#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>

class QTcpSocket;

/// One HTTP/1.1 request: method, path, headers (names in lower case) and body.
struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

/// Reads one request from a connection (headers, then a Content-Length body). Emits `request`
/// once it is complete, or `malformed` with the status to answer.
class HttpRequestReader final : public QObject {
    Q_OBJECT
public:
    explicit HttpRequestReader(QTcpSocket* socket);

signals:
    void request(const HttpRequest& request);
    void malformed(int status, const QByteArray& reason);

private:
    void onReadyRead();
    bool parseHead(qsizetype headEnd);

    QTcpSocket* socket_;
    QByteArray buffer_;
    HttpRequest request_;
    qsizetype bodyLength_ = -1;  // known once the head is read
    bool done_ = false;
};

/// Writes a whole answer and closes the connection once it is sent.
void sendAnswer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body,
                const QByteArray& contentType = "text/xml; charset=utf-8");
