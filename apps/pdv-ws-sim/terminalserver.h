#pragma once

#include <QTcpServer>

#include "terminalbehaviour.h"

class QTcpSocket;
struct HttpRequest;

/// One simulated terminal: the WSDL document at /wsdl/IsDM and the IsDM service at /soap/IsDM,
/// answering statusWS as its behaviour says.
class TerminalServer final : public QTcpServer {
    Q_OBJECT
public:
    explicit TerminalServer(const TerminalBehaviour& behaviour, QObject* parent = nullptr);

private:
    void onNewConnection();
    void handle(QTcpSocket* socket, const HttpRequest& request);
    void answerSoap(QTcpSocket* socket, const HttpRequest& request);
    void answerLater(QTcpSocket* socket, int status, const QByteArray& reason,
                     const QByteArray& body,
                     const QByteArray& contentType = "text/xml; charset=utf-8");

    TerminalBehaviour behaviour_;
};
