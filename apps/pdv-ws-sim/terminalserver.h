#pragma once

#include <QTcpServer>

#include "terminalbehaviour.h"

class HttpRequestReader;
struct HttpRequest;

/// What one terminal's server holds for its clients at most, so a client that connects and
/// sends little or nothing cannot wear the simulator down for the other terminals.
struct ServerLimits {
    int idleTimeoutMs = 10'000;  // without a byte while a request is coming
    int maxConnections = 256;    // open at once, on one port
};

/// One simulated terminal: the WSDL document at /wsdl/IsDM and the IsDM service at /soap/IsDM,
/// answering statusWS as its behaviour says. A connection carries requests one after another
/// (HTTP/1.1 keep-alive) until the client closes it or asks to.
class TerminalServer final : public QTcpServer {
    Q_OBJECT
public:
    explicit TerminalServer(const TerminalBehaviour& behaviour, const ServerLimits& limits = {},
                            QObject* parent = nullptr);

private:
    void onNewConnection();
    void handle(HttpRequestReader* connection, const HttpRequest& request);
    void answerSoap(HttpRequestReader* connection, const HttpRequest& request);
    void answerLater(HttpRequestReader* connection, int status, const QByteArray& reason,
                     const QByteArray& body,
                     const QByteArray& contentType = "text/xml; charset=utf-8");

    TerminalBehaviour behaviour_;
    ServerLimits limits_;
    int connections_ = 0;
    QByteArray wsdl_;
};
