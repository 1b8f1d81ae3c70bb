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

    /// A client of a server whose idle time-out is short, that has sent `bytes`.
    std::unique_ptr<QTcpSocket> idleClientAfter(const QByteArray& bytes) {
        ServerLimits limits;
        limits.idleTimeoutMs = 50;
        start(limits);
        auto client = connectClient();
        client->write(bytes);
        return client;
    }
    /// One whole answer (its head and Content-Length body), read without waiting for a close;
    /// empty when it does not come.
    static QByteArray oneAnswer(QTcpSocket& socket) {
        QByteArray answer;
        const auto complete = [&] {
            answer += socket.readAll();
            const qsizetype headEnd = answer.indexOf("\r\n\r\n");
            if (headEnd < 0) {
                return false;
            }
            const qsizetype length = answer.indexOf("Content-Length: ");
            return length >= 0 &&
                   answer.size() >= headEnd + 4 + answer.mid(length + 16).split('\r')[0].toInt();
        };
        return uitest::processUntil(complete) ? answer : QByteArray();
    }

    std::unique_ptr<TerminalServer> server_;
};

TEST_F(TerminalServerTest, AnswersRequestsOneAfterAnotherOnOneConnection) {
    start({});
    auto client = connectClient();
    for (int i = 0; i < 2; ++i) {
        client->write("GET /wsdl/IsDM HTTP/1.1\r\n\r\n");
        const QByteArray answer = oneAnswer(*client);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << "request " << i;
        EXPECT_FALSE(answer.contains("Connection: close")) << "request " << i;
    }
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
    // Bad bytes after a kept request are still refused.
    client->write("NONSENSE\r\n\r\n");
    EXPECT_TRUE(answerUntilClosed(*client).startsWith("HTTP/1.1 400 "));
}

TEST_F(TerminalServerTest, ClosesWhenTheClientAsks) {
    start({});
    for (const QByteArray& request :
         {QByteArray("GET /wsdl/IsDM HTTP/1.1\r\nConnection: close\r\n\r\n"),
          QByteArray("GET /wsdl/IsDM HTTP/1.0\r\n\r\n")}) {
        auto client = connectClient();
        client->write(request);
        const QByteArray answer = answerUntilClosed(*client);
        EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 ")) << request.constData();
        EXPECT_TRUE(answer.contains("Connection: close")) << request.constData();
    }
}

// An idle kept connection just ends: a 408 there would read as the answer to a request on the way.
TEST_F(TerminalServerTest, ClosesAKeptConnectionLeftIdleWithoutAnAnswer) {
    auto client = idleClientAfter("GET /wsdl/IsDM HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(oneAnswer(*client).startsWith("HTTP/1.1 200 "));
    EXPECT_TRUE(
        uitest::processUntil([&] { return client->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_TRUE(client->readAll().isEmpty());
}

TEST_F(TerminalServerTest, ClosesAConnectionThatStopsSending) {
    auto client = idleClientAfter("GET /wsdl/IsDM HTTP/1.1\r\n");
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
        next->write("GET /wsdl/IsDM HTTP/1.1\r\nConnection: close\r\n\r\n");
        answered = answerUntilClosed(*next).startsWith("HTTP/1.1 200 ");
    }
    EXPECT_TRUE(answered);
}

}  // namespace
