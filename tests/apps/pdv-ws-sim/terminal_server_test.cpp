// What pdv-ws-sim's server holds for clients that connect and send little or nothing.
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "support/input.h"
#include "terminalserver.h"

namespace {

class TerminalServerTest : public ::testing::Test {
protected:
    void start(const ServerLimits& limits) {
        server_ = std::make_unique<TerminalServer>(TerminalBehaviour{}, limits);
        ASSERT_TRUE(server_->listen(QHostAddress::LocalHost, 0));
    }
    std::unique_ptr<QTcpSocket> connectClient() {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, server_->serverPort());
        return socket;
    }
    /// What the server sent before it closed the connection; empty when it did not close it.
    static QByteArray answerUntilClosed(QTcpSocket& socket) {
        QByteArray answer;
        const QObject scope;  // ends the connection with this call
        QObject::connect(&socket, &QTcpSocket::readyRead, &scope,
                         [&] { answer += socket.readAll(); });
        if (!uitest::processUntil(
                [&] { return socket.state() == QAbstractSocket::UnconnectedState; })) {
            return {};
        }
        return answer + socket.readAll();
    }

    std::unique_ptr<TerminalServer> server_;
};

TEST_F(TerminalServerTest, ClosesAConnectionThatStopsSending) {
    ServerLimits limits;
    limits.idleTimeoutMs = 50;
    start(limits);
    auto client = connectClient();
    client->write("GET /wsdl/IsDM HTTP/1.1\r\n");
    EXPECT_TRUE(answerUntilClosed(*client).startsWith("HTTP/1.1 408 "));
}

TEST_F(TerminalServerTest, RefusesConnectionsBeyondItsCap) {
    ServerLimits limits;
    limits.maxConnections = 2;
    start(limits);
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 2; ++i) {
        held.push_back(connectClient());
    }
    auto refused = connectClient();
    EXPECT_TRUE(answerUntilClosed(*refused).startsWith("HTTP/1.1 503 ")) << "over the cap";

    // A connection that ends makes room for the next.
    held.front()->abort();
    held.erase(held.begin());
    bool answered = false;
    for (int attempt = 0; attempt < 100 && !answered; ++attempt) {
        auto next = connectClient();
        next->write("GET /wsdl/IsDM HTTP/1.1\r\n\r\n");
        answered = answerUntilClosed(*next).startsWith("HTTP/1.1 200 ");
    }
    EXPECT_TRUE(answered);
}

}  // namespace
