#pragma once

#include <QObject>

#include "httprequestparser.h"

class QTcpSocket;
class QTimer;

/// Reads the requests of a connection one after another. Emits `request` once one is complete,
/// or `malformed` with the status to answer: for a request the parser refuses, or when the
/// client sends nothing for `idleTimeoutMs` before its request is complete. Nothing more is read
/// until `answer` went out; a connection idle that long between requests is closed.
class HttpRequestReader final : public QObject {
    Q_OBJECT
public:
    HttpRequestReader(QTcpSocket* socket, int idleTimeoutMs);

    /// Answers the request: the connection stays open for the next one unless the client asked
    /// to close it (HTTP/1.0, "Connection: close") or the request was malformed.
    void answer(int status, const QByteArray& reason, const QByteArray& body,
                const QByteArray& contentType = "text/xml; charset=utf-8");

signals:
    void request(const HttpRequest& request);
    void malformed(int status, const QByteArray& reason);

private:
    void onReadyRead();
    void onIdle();

    QTcpSocket* socket_;
    QTimer* idle_;
    HttpRequestParser parser_;
    bool answering_ = false;  // a request is complete and its answer not sent yet
    bool between_ = false;    // waiting for a next request, nothing of it received
};

/// Writes a whole answer; unless `keepOpen`, closes the connection once it is sent.
void sendAnswer(QTcpSocket* socket, int status, const QByteArray& reason, const QByteArray& body,
                const QByteArray& contentType = "text/xml; charset=utf-8", bool keepOpen = false);
