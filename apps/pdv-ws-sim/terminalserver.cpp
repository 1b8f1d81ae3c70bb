/*
 * Serves one simulated terminal over HTTP. Each accepted socket within the connection limit gets
 * an HttpRequestReader, and handle routes its parsed requests by path and method. SOAP requests
 * are checked step by step (content type, envelope, namespace and operation, SOAPAction), and only
 * statusWS is answered, as the terminal's behaviour says. Every answer goes through answerLater,
 * which adds the configured delay. The count of open connections is shared between the accept path
 * and each socket's destruction.
 */
#include "terminalserver.h"

#include <QTcpSocket>
#include <QTimer>

#include "httprequestreader.h"
#include "isdmdocuments.h"

TerminalServer::TerminalServer(const TerminalBehaviour& behaviour, const ServerLimits& limits,
                               QObject* parent)
    : QTcpServer(parent), behaviour_(behaviour), limits_(limits) {
    connect(this, &QTcpServer::newConnection, this, &TerminalServer::onNewConnection);
}

void TerminalServer::onNewConnection() {
    // Drains every pending connection, since one newConnection signal may stand for several.
    while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Over the limit, the socket gets a 503 and is never counted, so it needs no decrement
        // when it goes.
        if (connections_ >= limits_.maxConnections) {
            sendAnswer(socket, 503, "Service Unavailable", "Too many connections", "text/plain");
            continue;
        }
        ++connections_;
        // Paired with the increment above: the count drops when the socket is deleted after it
        // disconnects.
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
        auto* reader = new HttpRequestReader(socket, limits_.idleTimeoutMs);
        connect(reader, &HttpRequestReader::request, this,
                [this, reader](const HttpRequest& request) { handle(reader, request); });
        connect(reader, &HttpRequestReader::malformed, this,
                [socket](int status, const QByteArray& reason) {
                    sendAnswer(socket, status, reason, reason, "text/plain");
                });
    }
}

void TerminalServer::handle(HttpRequestReader* connection, const HttpRequest& request) {
    if (request.path == "/wsdl/IsDM") {
        if (request.method != "GET") {
            answerLater(connection, 405, "Method Not Allowed", "GET only", "text/plain");
            return;
        }
        // Built once: the document only names this server's port.
        if (wsdl_.isEmpty()) {
            wsdl_ = isdm::wsdlDocument(serverPort());
        }
        answerLater(connection, 200, "OK", wsdl_);
        return;
    }
    if (request.path == "/soap/IsDM") {
        if (request.method != "POST") {
            answerLater(connection, 405, "Method Not Allowed", "POST only", "text/plain");
            return;
        }
        answerSoap(connection, request);
        return;
    }
    answerLater(connection, 404, "Not Found", "Not found", "text/plain");
}

void TerminalServer::answerSoap(HttpRequestReader* connection, const HttpRequest& request) {
    // These are client faults (the request itself is wrong), answered with status 500 as SOAP 1.1
    // does for faults.
    const auto fault = [&](const QString& text) {
        answerLater(connection, 500, "Internal Server Error",
                    isdm::faultAnswer(QStringLiteral("SOAP-ENV:Client"), text));
    };
    // Headers are looked up by lower-case name.
    if (!request.headers.value("content-type").startsWith("text/xml")) {
        fault(QStringLiteral("Content-Type must be text/xml"));
        return;
    }
    const auto operation = isdm::requestedOperation(request.body);
    if (!operation) {
        fault(QStringLiteral("The request is not a SOAP 1.1 envelope with an operation"));
        return;
    }
    if (operation->namespaceUri != isdm::interfaceNamespace ||
        !isdm::isOperation(operation->name)) {
        fault(QStringLiteral("Unknown operation {%1}%2")
                  .arg(operation->namespaceUri, operation->name));
        return;
    }
    // Example: for statusWS, the SOAPAction header must be the interface namespace and the
    // operation name joined by '#', inside double quotes.
    const QByteArray expectedAction =
        '"' + QByteArray(isdm::interfaceNamespace.data()) + '#' + operation->name.toLatin1() + '"';
    if (request.headers.value("soapaction") != expectedAction) {
        fault(QStringLiteral("SOAPAction %1 does not match the operation %2")
                  .arg(QString::fromLatin1(request.headers.value("soapaction")), operation->name));
        return;
    }
    if (operation->name != QLatin1String("statusWS")) {
        fault(QStringLiteral("Operation %1 is not served by the simulator").arg(operation->name));
        return;
    }
    // True and False answer 200 with the boolean, Fault answers 500 with a SOAP-ENV:Server fault,
    // and Hang sends nothing at all.
    switch (behaviour_.status) {
        case Status::True:
        case Status::False:
            answerLater(connection, 200, "OK",
                        isdm::statusAnswer(behaviour_.status == Status::True));
            return;
        case Status::Fault:
            answerLater(connection, 500, "Internal Server Error",
                        isdm::faultAnswer(QStringLiteral("SOAP-ENV:Server"),
                                          QStringLiteral("Serviço indisponível")));
            return;
        case Status::Hang:
            return;  // the connection stays open until the client gives up
    }
}

void TerminalServer::answerLater(HttpRequestReader* connection, int status,
                                 const QByteArray& reason, const QByteArray& body,
                                 const QByteArray& contentType) {
    if (behaviour_.delayMs == 0) {
        connection->answer(status, reason, body, contentType);
        return;
    }
    // The connection as context: a client that gave up meanwhile takes the answer with it.
    QTimer::singleShot(behaviour_.delayMs, connection,
                       [=] { connection->answer(status, reason, body, contentType); });
}
