#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QPointer>
#include <QTcpServer>
#include <atomic>
#include <thread>

#include "fake_http_server.h"
#include "platform/soap/soapcall.h"
#include "soap_documents.h"
#include "soap_fixture.h"
#include "support/input.h"

namespace soaptest {
namespace {

using soap::ErrorKind;

const QString service = QStringLiteral("IsDMservice");
const QString portName = QStringLiteral("IsDMPort");

class Transport : public SoapTest {};

TEST_F(Transport, ConnectionRefused) {
    quint16 port = 0;
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    auto client =
        urlClient(QStringLiteral("http://127.0.0.1:%1/soap/IsDM").arg(port), shortLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Network) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("connection refused")))
        << outcome.message.toStdString();
}

/// A listening socket of its own on a free loopback port, with an accept queue of `backlog`.
int loopbackListener(int backlog, sockaddr_in& address) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    ::listen(listener, backlog);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    return listener;
}

/// A listener whose accept queue is full, so the kernel drops further connection attempts and a
/// client never gets connected.
class FullListener {
public:
    FullListener() {
        sockaddr_in address{};
        listener_ = loopbackListener(0, address);
        const socklen_t length = sizeof address;
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    ~FullListener() {
        for (int filler : fillers_) {
            ::close(filler);
        }
        ::close(listener_);
    }
    quint16 port() const { return port_; }

private:
    int listener_ = -1;
    int fillers_[4] = {-1, -1, -1, -1};
    quint16 port_ = 0;
};

TEST_F(Transport, NoConnectionEndsInTheConnectTimeOut) {
    FullListener listener;
    soap::CallLimits limits = shortLimits();
    limits.callTimeout = std::chrono::seconds(60);  // only the connect time-out can end it
    auto client =
        urlClient(QStringLiteral("http://127.0.0.1:%1/soap/IsDM").arg(listener.port()), limits);
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Timeout) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("could not connect within 500 ms")))
        << outcome.message.toStdString();
}

TEST_F(Transport, SilentServerEndsInTheExchangeTimeOut) {
    FakeHttpServer server;
    server.on("/wsdl/IsDM", Reaction::silent());
    server.on("/soap/IsDM", Reaction::silent());
    auto viaUrl = urlClient(server.url("/soap/IsDM"), shortLimits());
    auto viaWsdl = wsdlClient(server.url("/wsdl/IsDM"), service, portName, shortLimits());
    for (soap::HttpClient* client : {viaUrl.get(), viaWsdl.get()}) {
        const Outcome outcome = call(*client);
        EXPECT_EQ(outcome.error, ErrorKind::Timeout) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("no complete answer within 500 ms")))
            << outcome.message.toStdString();
    }
    EXPECT_EQ(server.requestedPaths(), (std::vector<QByteArray>{"/soap/IsDM", "/wsdl/IsDM"}));
}

// The WSDL fetch and the request share the call's time: each in time alone, not both together.
TEST_F(Transport, WsdlFetchAndRequestShareOneTimeOut) {
    FakeHttpServer server;
    server.on("/wsdl/IsDM",
              Reaction::after(400, Reaction::answer(200, wsdlDocument(service, portName,
                                                                      server.url("/soap/IsDM")))));
    server.on("/soap/IsDM", Reaction::after(400, Reaction::answer(200, statusAnswer("true"))));
    soap::CallLimits limits = patientLimits();
    limits.callTimeout = std::chrono::milliseconds(600);
    auto client = wsdlClient(server.url("/wsdl/IsDM"), service, portName, limits);
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Timeout) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("no complete answer within 600 ms")))
        << outcome.message.toStdString();
}

TEST_F(Transport, DrippingServerEndsInTheExchangeTimeOut) {
    FakeHttpServer server;
    server.on("/soap/IsDM", Reaction::drip(Reaction::answer(200, statusAnswer("true")).bytes));
    auto client = urlClient(server.url("/soap/IsDM"), shortLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Timeout) << outcome.message.toStdString();
}

TEST_F(Transport, DrippedAnswerCountsWhenItEndsInTime) {
    // The fake server's drip itself is sound: with time enough the same answer is read.
    FakeHttpServer server;
    server.on("/soap/IsDM", Reaction::drip(Reaction::answer(200, statusAnswer("true")).bytes));
    auto client = urlClient(server.url("/soap/IsDM"), patientLimits());
    EXPECT_EQ(call(*client).value, true);
}

struct AddressCase {
    const char* label;
    bool viaWsdl;
    QString address;  // "%1" stands for the fake server's port
    friend void PrintTo(const AddressCase& c, std::ostream* out) { *out << c.label; }
};

class TransportAddress : public SoapTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(TransportAddress, UnusableAddressFailsWithoutTraffic) {
    FakeHttpServer server;
    const QString address = GetParam().address.contains(QLatin1String("%1"))
                                ? GetParam().address.arg(server.port())
                                : GetParam().address;
    auto client = GetParam().viaWsdl ? wsdlClient(address, service, portName, shortLimits())
                                     : urlClient(address, shortLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Address) << outcome.message.toStdString();
    EXPECT_EQ(server.connections(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, TransportAddress,
    ::testing::Values(AddressCase{"empty_url", false, QString()},
                      AddressCase{"blank_url", false, QStringLiteral("  ")},
                      AddressCase{"empty_wsdl", true, QString()},
                      AddressCase{"ftp_url", false, QStringLiteral("ftp://127.0.0.1:%1/soap")},
                      AddressCase{"file_wsdl", true, QStringLiteral("file:///etc/hosts")},
                      AddressCase{"no_scheme", false, QStringLiteral("127.0.0.1:%1/soap")}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Transport, MessagesHideCredentialsAndQuery) {
    auto client =
        urlClient(QStringLiteral("ftp://user:secret@127.0.0.1/soap?token=hidden"), shortLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::Address);
    EXPECT_FALSE(outcome.message.contains(QStringLiteral("secret")))
        << outcome.message.toStdString();
    EXPECT_FALSE(outcome.message.contains(QStringLiteral("hidden")))
        << outcome.message.toStdString();
}

TEST_F(Transport, EmptyServiceOrPortFailsWithoutTraffic) {
    FakeHttpServer server;
    for (const auto& [serviceName, port] :
         {std::pair{QString(), portName}, std::pair{service, QString()}}) {
        auto client = wsdlClient(server.url("/wsdl/IsDM"), serviceName, port, shortLimits());
        EXPECT_EQ(call(*client).error, ErrorKind::Wsdl);
    }
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(Transport, AbortEndsARunningCallOnce) {
    FakeHttpServer server;
    server.on("/soap/IsDM", Reaction::silent());
    auto client = urlClient(server.url("/soap/IsDM"), patientLimits());
    soap::SoapCall* running = client->call(QStringLiteral("IsDM"), QStringLiteral("statusWS"));
    int finished = 0;
    QObject::connect(running, &soap::SoapCall::finished, [&finished] { ++finished; });
    // Let the request reach the server before aborting.
    while (server.requests().empty() && !running->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ASSERT_FALSE(running->isFinished()) << running->errorMessage().toStdString();
    running->abort();
    running->abort();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(running->failed());
    try {
        running->result();
        ADD_FAILURE() << "an aborted call has no result";
    } catch (const soap::SoapError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Aborted);
    }
}

TEST_F(Transport, ClientDestroyedWithCallsRunning) {
    FakeHttpServer server;
    server.on("/soap/IsDM", Reaction::silent());
    auto client = urlClient(server.url("/soap/IsDM"), patientLimits());
    QPointer<soap::SoapCall> first =
        client->call(QStringLiteral("IsDM"), QStringLiteral("statusWS"));
    QPointer<soap::SoapCall> second =
        client->call(QStringLiteral("IsDM"), QStringLiteral("statusWS"));
    while (server.requests().size() < 2 && !first->isFinished() && !second->isFinished()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    ASSERT_EQ(server.requests().size(), 2u);
    client.reset();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    QCoreApplication::processEvents();  // pending deletions run without touching the calls
}

TEST_F(Transport, CallResultIsNotReadyBeforeItFinishes) {
    auto client = urlClient(QString(), shortLimits());
    soap::SoapCall* pending = client->call(QStringLiteral("IsDM"), QStringLiteral("statusWS"));
    // Even an error known at once arrives through `finished`, so a caller can connect first.
    EXPECT_FALSE(pending->isFinished());
    EXPECT_THROW(pending->result(), soap::SoapError);
    bool signalled = false;
    QObject::connect(pending, &soap::SoapCall::finished, [&signalled] { signalled = true; });
    pending->waitForFinished();
    EXPECT_TRUE(signalled);
    EXPECT_TRUE(pending->failed());
    EXPECT_FALSE(pending->errorMessage().isEmpty());
}

/// A server that answers every connection with a header that never ends, from a thread of its
/// own, so it goes on sending while the client's thread is busy or blocked.
class EndlessHeader {
public:
    EndlessHeader() {
        sockaddr_in address{};
        listener_ = loopbackListener(4, address);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~EndlessHeader() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    quint16 port() const { return port_; }
    /// True once the client closed the connection.
    bool closedByClient() const { return closed_; }

private:
    void serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        const char status[] = "HTTP/1.1 200 OK\r\n";
        bool open = ::send(connection, status, sizeof status - 1, MSG_NOSIGNAL) > 0;
        const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
        while (open && !stop_) {
            open = ::send(connection, line.data(), line.size(), MSG_NOSIGNAL) > 0;
        }
        closed_ = !open;
        ::close(connection);
    }

    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> closed_{false};
};

// Qt's network thread read such a header byte by byte for as long as it came, so the call ended
// only at its time-out and tearing its client down waited for that thread in vain.
TEST_F(Transport, EndlessHeaderIsCutOffAndItsConnectionClosed) {
    EndlessHeader server;
    auto client = urlClient(QStringLiteral("http://127.0.0.1:%1/soap/IsDM").arg(server.port()),
                            patientLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, ErrorKind::TooLarge) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("header")))
        << outcome.message.toStdString();
    client.reset();
    EXPECT_TRUE(uitest::processUntil([&] { return server.closedByClient(); }));
}

}  // namespace
}  // namespace soaptest
