#pragma once

#include <QObject>

#include "httprequestparser.h"

class QTcpSocket;
class QTimer;

/// Reads one request from a connection. Emits `request` once it is complete, or `malformed`
/// with the status to answer: for a request the parser refuses, or when the client sends
/// nothing for `idleTimeoutMs` before its request is complete.
class HttpRequestReader final : public QObject {
    Q_OBJECT
public:
    HttpRequestReader(QTcpSocket* socket, int idleTimeoutMs);

signals:
    void request(const HttpRequest& request);
    void malformed(int status, const QByteArray& reason);

private:
    void onReadyRead();

    QTcpSocket* socket_;
    QTimer* idle_;
    HttpRequestParser parser_;
};

/// Writes a whole answer and closes the connection once it is sent.
void sendAnswer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body,
                const QByteArray& contentType = "text/xml; charset=utf-8");
