// A call's WSDL fetch and request share one connection where the server keeps it open.
#include <ostream>
#include <string>

#include "fake_http_server.h"
#include "soap_documents.h"
#include "soap_fixture.h"

namespace soaptest {
namespace {

const QString service = QStringLiteral("IsDMservice");
const QString portName = QStringLiteral("IsDMPort");

// How the WSDL server ends its answer. Only KeptOpen leaves the connection usable for the SOAP
// request.
enum class WsdlAnswer {
    KeptOpen,             // no "Connection: close", the connection stays open
    ClosedWithoutSaying,  // no "Connection: close", yet the server closes right after
    ClosedAsAnnounced,    // "Connection: close"
};

struct ReuseCase {
    const char* name;
    WsdlAnswer wsdl;
    bool serviceElsewhere;  // the soap:address names another port
    // 1 when the SOAP request reused the fetch's connection or went to the other server, 2 when it
    // needed a new connection to the same server.
    int wsdlServerConnections;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const ReuseCase& reuse, std::ostream* out) {
    *out << reuse.name;
}

class ConnectionReuse : public SoapTest, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(ConnectionReuse, RequestFollowsTheWsdlWhereTheServerAllows) {
    const ReuseCase& reuse = GetParam();
    FakeHttpServer server;
    FakeHttpServer elsewhere;
    // Decides where the WSDL's soap:address points. The WSDL itself is always fetched from server.
    FakeHttpServer& serviceServer = reuse.serviceElsewhere ? elsewhere : server;
    const QByteArray wsdl = wsdlDocument(service, portName, serviceServer.url("/soap/IsDM"));
    switch (reuse.wsdl) {
        case WsdlAnswer::KeptOpen:
            server.on("/wsdl/IsDM", Reaction::keptOpen(200, wsdl));
            break;
        case WsdlAnswer::ClosedWithoutSaying:
            // raw keeps the bytes of a kept-open answer but leaves keepOpen false, so the server
            // closes right after writing although no header says so.
            server.on("/wsdl/IsDM", Reaction::raw(Reaction::keptOpen(200, wsdl).bytes));
            break;
        case WsdlAnswer::ClosedAsAnnounced:
            // answer adds "Connection: close", so the client knows before reading the body that it
            // must reconnect.
            server.on("/wsdl/IsDM", Reaction::answer(200, wsdl));
            break;
    }
    serviceServer.on("/soap/IsDM", Reaction::answer(200, statusAnswer("true")));

    auto client = wsdlClient(server.url("/wsdl/IsDM"), service, portName, patientLimits());
    const Outcome outcome = call(*client);

    EXPECT_EQ(outcome.value, true) << outcome.message.toStdString();
    // Example: closed_as_announced serves the fetch and the request on two connections of server,
    // so 2. In service_elsewhere server sees only the fetch, so 1.
    EXPECT_EQ(server.connections(), reuse.wsdlServerConnections);
    EXPECT_EQ(elsewhere.connections(), reuse.serviceElsewhere ? 1 : 0);
    // An assertion rather than an expectation, since the references below read front() and back()
    // of these lists.
    ASSERT_EQ(server.requests().size() + elsewhere.requests().size(), 2U);
    // The fetch always goes to server and comes first.
    const RecordedRequest& fetch = server.requests().front();
    const RecordedRequest& request =
        reuse.serviceElsewhere ? elsewhere.requests().front() : server.requests().back();
    EXPECT_EQ(fetch.path, "/wsdl/IsDM");
    // parse stores header names in lower case, hence "connection".
    EXPECT_FALSE(fetch.headers.contains("connection")) << "the fetch asks to keep the connection";
    EXPECT_EQ(request.path, "/soap/IsDM");
    // The last exchange of the call asks the server to close, so no idle connection is left
    // behind.
    EXPECT_EQ(request.headers.value("connection"), "close") << "nothing follows the request";
}

// The lambda names each instance after ReuseCase::name, for example
// Servers/ConnectionReuse.RequestFollowsTheWsdlWhereTheServerAllows/kept_open.
INSTANTIATE_TEST_SUITE_P(
    Servers, ConnectionReuse,
    ::testing::Values(ReuseCase{"kept_open", WsdlAnswer::KeptOpen, false, 1},
                      ReuseCase{"closed_without_saying", WsdlAnswer::ClosedWithoutSaying, false, 2},
                      ReuseCase{"closed_as_announced", WsdlAnswer::ClosedAsAnnounced, false, 2},
                      ReuseCase{"service_elsewhere", WsdlAnswer::KeptOpen, true, 1}),
    [](const ::testing::TestParamInfo<ReuseCase>& info) { return std::string(info.param.name); });

class KeptConnection : public SoapTest {};

// Only a connection closed before any byte of the answer is retried: a cut answer is an error.
TEST_F(KeptConnection, AnswerCutOnItIsNotRetried) {
    FakeHttpServer server;
    server.on("/wsdl/IsDM",
              Reaction::keptOpen(200, wsdlDocument(service, portName, server.url("/soap/IsDM"))));
    // Promises 500 body bytes, sends 2, and, being raw, closes after writing. The client thus sees
    // the answer begin and then stop.
    server.on("/soap/IsDM", Reaction::raw("HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n<a"));
    auto client = wsdlClient(server.url("/wsdl/IsDM"), service, portName, patientLimits());
    const Outcome outcome = call(*client);
    EXPECT_EQ(outcome.error, soap::ErrorKind::Network) << outcome.message.toStdString();
    // A single connection shows the client did not open a new one to send the request again.
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.requests().size(), 2U);
}

}  // namespace
}  // namespace soaptest
